#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/flow/Routine.h"
#include "engine/motion/Ease.h"

namespace nuvo {

class Node;
class Tintable;
struct TweenState;

/// A value on its way to a target. It takes its starting value when its delay is over, ends exactly on the target,
/// outlives the routine that began it and dies with its node, active or not. Of two on one property the later wins:
/// the earlier moves nothing more, but still completes. Awaiting it waits for its end. On an empty node it does
/// nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween Delay(float seconds) const;
  /// Plays so many times in all, each from the start; without end for a negative count.
  Tween Repeat(int times = -1) const;
  /// There and back, so many times; without end for a negative count.
  Tween PingPong(int times = -1) const;
  /// Ignores the time scale.
  Tween Unscaled(bool unscaled = true) const;
  /// Starts from this value, which is set at once.
  Tween From(float value) const;
  Tween From(Vec2 value) const;
  Tween From(Vec3 value) const;
  Tween From(Color value) const;
  /// Not called for a tween that is cancelled or dies.
  Tween OnComplete(std::function<void()> callback) const;

  bool IsRunning() const;
  void Cancel() const;
  operator Wait() const;

 private:
  Tween From(Vec4 value) const;

  std::weak_ptr<TweenState> state_;
};

enum class Axis { X, Y, Z };
enum class Space { World, Local };

Tween MoveTo(Ref<Node> node, Vec3 position, float seconds, Ease ease = Ease::Linear);
Tween MoveLocalTo(Ref<Node> node, Vec3 position, float seconds, Ease ease = Ease::Linear);
Tween MoveAnchoredTo(Ref<Node> node, Vec2 position, float seconds, Ease ease = Ease::Linear);
Tween MoveAxisTo(Ref<Node> node, Space space, Axis axis, float value, float seconds, Ease ease = Ease::Linear);
Tween ScaleTo(Ref<Node> node, Vec3 scale, float seconds, Ease ease = Ease::Linear);
Tween SizeTo(Ref<Node> node, Vec2 sizeDelta, float seconds, Ease ease = Ease::Linear);
/// Each Euler angle takes the shorter way round.
Tween RotateTo(Ref<Node> node, Space space, Vec3 degrees, float seconds, Ease ease = Ease::Linear);
/// Around the node's own axes; whole turns count.
Tween RotateBy(Ref<Node> node, Vec3 degrees, float seconds, Ease ease = Ease::Linear);

enum class PathShape {
  /// Cubic pieces of four points each: start, first handle, second handle, end.
  Bezier,
  /// A smooth curve through every point.
  Through
};
Tween MoveAlong(Ref<Node> node, Space space, std::vector<Vec3> points, PathShape shape, float seconds,
                Ease ease = Ease::Linear);
/// The place on such a path at `t` in 0..1.
Vec3 PointOnPath(const std::vector<Vec3>& points, PathShape shape, float t);

/// Given a node, these drive its first Tintable component.
Tween ColorTo(Ref<Node> node, Color color, float seconds, Ease ease = Ease::Linear);
Tween ColorTo(Ref<Tintable> tintable, Color color, float seconds, Ease ease = Ease::Linear);
Tween FadeTo(Ref<Node> node, float alpha, float seconds, Ease ease = Ease::Linear);
Tween FadeTo(Ref<Tintable> tintable, float alpha, float seconds, Ease ease = Ease::Linear);

/// A plain value, handed to `apply` every frame for as long as the node lives.
Tween ValueTo(Ref<Node> owner, float from, float to, float seconds, std::function<void(float)> apply,
              Ease ease = Ease::Linear);

void CancelTweens(const Node* node);
bool IsTweening(const Node* node);

}  // namespace nuvo
