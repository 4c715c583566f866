#pragma once

#include "engine/core/Way.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Camera;
class SoundManager;
struct PayItemAnimationSignal;
struct PlayIdleAniSignal;

/// A tool whose button stays in the tray while a picture of its head follows the finger: the shower and the drier.
class SalonHeadToolView : public GameView, public PressHandler, public DragHandler {
 public:
  /// Shown and moved while the finger is down.
  Ref<Node> TargetObject;
  /// The point that works, on the head.
  Ref<Node> Trigger;
  bool isCanDrag = true;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnRegister() override;
  /// After the head has followed the finger, at each point of the way that its working point went since the last frame,
  /// with that point's share of the frame's time.
  virtual void Work(Vec3 at, float seconds) = 0;
  /// No more input; the head goes back into the tray and the station reports done.
  void Finish();
  const Camera* UICamera() const { return camera_.Get(); }

  Inject<SoundManager> soundManager{this};
  Inject<PayItemAnimationSignal> payItemAnimationSignal{this};
  Inject<PlayIdleAniSignal> playIdleAniSignal{this};

 private:
  void PutAway();

  Vec3 initPosition_{0};
  Ref<Camera> camera_;
  /// In world units.
  Way<Vec3> triggerWay_{0.1f};
};

}  // namespace nuvo
