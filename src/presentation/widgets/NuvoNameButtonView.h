#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/BoundCall.h"
#include "engine/ui/PointerEvents.h"
#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"
#include "presentation/widgets/ButtonSignals.h"

namespace nuvo {

class SoundManager;
struct Sprite;

/// A button that announces its name. A tap, the back key, a signal or its own timer can click it. While clicks do not
/// count it shows no press either.
class NuvoNameButtonView : public GameView,
                           public IBackButtonListener,
                           public PressHandler,
                           public ClickHandler,
                           public TouchGate {
 public:
  std::string selfButtonName = "NoName";
  /// Clicks count only while it is set, which it is from `disableButtonTime` seconds after registration.
  bool enableButton = true;
  float disableButtonTime = 0;

  /// What may click it: a tap or the timer, the back key, HandleCommonNameButtonSignal.
  bool handleClick = true, handleBackButton = false, handleNameSignal = false;
  /// Clicks itself once after that many seconds, unless it was tapped first.
  bool autoWorkClick = false;
  float autoWorkTime = 5;

  bool handleScale = true;
  Vec3 toScale{1.1f};
  /// A click also makes these calls.
  bool handleEvents = false;
  std::vector<BoundCall> targetEvent;
  /// A click also flips `isOn`, while which the node's image shows `toSprite`.
  bool handleImage = false, isOn = false;
  std::shared_ptr<Sprite> toSprite;

  void OnButtonClicked();
  void SetSpriteStatus(bool on);

  void OnPointerClick(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent&) override;
  void SubscribeToBackButtonEvent() override { backButtonService->AddListener(this); }
  void UnSubscribeFromBackButtonEvent() override { backButtonService->RemoveListener(this); }
  bool HandleBackButtonPress() override;
  bool TakesTouch() const override { return enableButton && handleClick; }

 protected:
  void OnRegister() override;

 private:
  Vec3 fromScale_{1};
  bool grown_ = false;
  std::shared_ptr<Sprite> recordSprite_;

  Inject<IBackButtonService> backButtonService{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
  Inject<HandleCommonNameButtonSignal> handleNameButtonSignal{this};
  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
