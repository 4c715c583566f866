#pragma once

#include "engine/motion/Ease.h"
#include "engine/scene/Component.h"

namespace nuvo {

/// An effect on a target node that runs by itself until it is stopped.
class UIAutoEffect : public Component {
 public:
  Ref<Node> targetAnimObj;
  float timeDuration = 1, delayTime = 0;
  bool stopEffect = false;

  /// Showing holds the target still; hiding lets the effect run again.
  virtual void ShowEffect(bool show);
  void Start() override;

 protected:
  bool IsRunning() const { return targetAnimObj && !stopEffect; }

  /// When the next switch is due.
  float timeRecord_ = 0;
};

/// Blinks its target every `timeDuration` seconds, after `delayTime`.
class UIAutoActive : public UIAutoEffect {
 public:
  void ShowEffect(bool show) override;
  void Update() override;
};

/// Turns its target, from the first frame on.
class UIAutoRotate : public UIAutoEffect {
 public:
  Vec3 rotateAxis{0, 1, 0};
  /// Degrees a second.
  float rotateSpeed = 60;

  void Update() override;
};

/// Turns its own node around z.
class NVRotate : public Component {
 public:
  /// Degrees a frame.
  float speed = 2;

  void Update() override;
};

enum class LoopType { Once, Clamp, PingPong };
NUVO_ENUM(LoopType, Once, Clamp, PingPong);

/// Starts one tween for each channel that is switched on. Clamp repeats it from the start, without end.
class UIAutoTransform : public Component {
 public:
  /// Its own node unless it is set.
  Ref<Node> tweenTarget;

  bool changePos = false, isLocalPos = true, forceStartPos = false;
  Vec3 startPos{0}, endPos{0};
  float posTime = 1;
  Ease posTweenType = Ease::Linear;
  LoopType posLoopType = LoopType::Once;

  bool changeEulr = false, isLocalEulr = true, forceStartEulr = false;
  Vec3 startEulr{0}, endEulr{0};
  float eulrTime = 1;
  Ease eulrTweenType = Ease::Linear;
  LoopType eulrLoopType = LoopType::Once;

  bool changeScale = false, forceStartScale = false;
  Vec3 startScale{0}, endScale{0};
  float scaleTime = 1;
  Ease scaleTweenType = Ease::Linear;
  LoopType scaleLoopType = LoopType::Once;

  void Start() override;

 private:
  void ChangePos();
  void ChangeEurlangle();
  void ChangeScale();
};

}  // namespace nuvo
