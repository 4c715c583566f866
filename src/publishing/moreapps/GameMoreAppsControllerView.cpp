/*
 * Keeps a button out of sight until the more-apps location is ready, then slides it in. Start puts
 * it at the hidden position, and Update checks readiness about once a second until it succeeds. A
 * signal can hold the button back or slide it out, and a click asks for the app shelf through
 * another signal.
 */
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/GameView.h"
#include "publishing/locations/LocationCommands.h"
#include "publishing/moreapps/MoreAppsSignals.h"

namespace nuvo {

/// The cover page's button for the publisher's other apps. It slides in, once, when they are ready.
class GameMoreAppsControllerView : public GameView, public PressHandler {
 public:
  Vec3 showPosVec{-61, 50, 0}, hidePosVec{-61, -110, 0};
  /// Cleared once the button has slid in.
  bool hideIfNotReady = true;
  /// What moves; the view's own node unless it is set.
  Ref<Node> mTargetTransform;
  bool useScale = true;
  // A press enlarges the view's node to 1.1 and the release returns it to recordScale, which is
  // set here and not read from the node.
  Vec3 toScale{1.1f}, recordScale{1};

  void OnClick() {
    soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
    requestAppShelfSignal->Dispatch();
  }

  void OnPointerDown(const PointerEvent&) override {
    if (useScale) GetNode().SetLocalScale(toScale);
  }

  void OnPointerUp(const PointerEvent&) override {
    if (useScale) GetNode().SetLocalScale(recordScale);
  }

  void Start() override {
    GameView::Start();
    if (!mTargetTransform) mTargetTransform = GetNode();
    mTargetTransform->SetLocalPosition(hidePosVec);
  }

  void Update() override {
    // The cheap tests come first, so the location manager is asked at most once a second: a check
    // at 12.0 rules out another until after 13.0.
    if (!isNeedShow_ || !hideIfNotReady || Time::Now() <= checkTime_) return;
    checkTime_ = Time::Now() + 1;
    if (!locationManager->IsReady(ApplicationLocation::MoreApps)) return;
    // Ends the polling for good, so the slide is started once.
    hideIfNotReady = false;
    MoveLocalTo(mTargetTransform, showPosVec, kSlideSeconds, Ease::OutElastic);
  }

 private:
  static constexpr float kSlideSeconds = 0.5f;

  void OnRegister() override {
    moreAppsSignal->Listen(this, [this](bool show) {
      // A true value just sets the flag and leaves the sliding in to Update; a false one slides
      // the button out at once.
      isNeedShow_ = show;
      if (!show) MoveLocalTo(mTargetTransform, hidePosVec, kSlideSeconds, Ease::InBack);
    });
  }

  Inject<ShowOrHideMoreAppsSignal> moreAppsSignal{this};
  Inject<RequestAppShelfSignal> requestAppShelfSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<ILocationManager> locationManager{this};
  bool isNeedShow_ = true;
  float checkTime_ = 0;
};
NUVO_COMPONENT(GameMoreAppsControllerView, showPosVec, hidePosVec, hideIfNotReady, mTargetTransform, useScale, toScale,
               recordScale, OnClick);

}  // namespace nuvo
