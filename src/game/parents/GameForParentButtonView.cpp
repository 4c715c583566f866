#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/PointerEvents.h"
#include "game/widgets/GameButtonSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/GameView.h"
#include "publishing/privacy/ParentsPages.h"

namespace nuvo {

/// Opens the privacy policy, or the terms of use.
class GameForParentButtonView : public GameView, public PressHandler, public ClickHandler {
 public:
  ButtonLayerType type = ButtonLayerType::None;
  bool useAnimation = true;
  bool isTerms = false;

  void OnPointerClick(const PointerEvent&) override {
    if (isTerms) return OpenTermsOfUse();
    Log::Info("OnPointerClick");
    if (!allowTouch_) return;
    soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
    forParentSignal->Dispatch();
  }

  void OnPointerDown(const PointerEvent&) override {
    Log::Info("OnPointerDown");
    if (allowTouch_ && useAnimation) touchDownSignal->Dispatch(GetNode());
  }

  void OnPointerUp(const PointerEvent&) override {
    Log::Info("OnPointerUp");
    if (allowTouch_ && useAnimation) touchUpSignal->Dispatch(GetNode());
  }

 private:
  void OnRegister() override {
    forbidTouchSignal->Listen(this, [this](ButtonLayerType layers) {
      allowTouch_ = ForbidButtonUITouchSignal::Allows(layers, type, allowTouch_);
    });
  }

  Inject<GameForParentSignal> forParentSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<ForbidButtonUITouchSignal> forbidTouchSignal{this};
  Inject<GameUITouchDownAnimationSignal> touchDownSignal{this};
  Inject<GameUITouchUpAnimationSignal> touchUpSignal{this};
  bool allowTouch_ = true;
};
NUVO_COMPONENT(GameForParentButtonView, type, useAnimation, isTerms);

}  // namespace nuvo
