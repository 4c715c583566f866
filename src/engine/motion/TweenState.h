#pragma once

#include <functional>

#include "engine/motion/Tween.h"

namespace nuvo {

/// What the kinds of tween share. Every value travels as four numbers.
struct TweenState {
  /// Bits: two tweens of a node compete when they have one in common.
  enum Property : unsigned {
    kNone = 0,
    kX = 1,
    kY = 2,
    kZ = 4,
    kPosition = kX | kY | kZ,
    kRotation = 8,
    kScale = 16,
    kSize = 32,
    kColor = 64
  };

  Ref<Node> node;
  unsigned property = kNone;
  std::function<Vec4(Node&)> get;
  std::function<void(Node&, Vec4)> set;
  Vec4 to{0};
  float seconds = 0;
  Ease ease = Ease::Linear;
  /// The values are angles, each to be reached the shorter way round.
  bool wrapsAround = false;

  Vec4 from{0};
  double elapsed = 0;
  /// One-way runs in all; negative for no end.
  int legs = 1;
  bool pingPong = false, unscaled = false, hasFrom = false, begun = false, overruled = false, ended = false;
  std::function<void()> onComplete;
};

Tween StartTween(TweenState state);

}  // namespace nuvo
