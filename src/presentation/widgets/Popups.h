#pragma once

#include "engine/flow/Signal.h"
#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class NVButton;

/// Beside an AppModalView: scales the popup in and out, hears its NVButtons and closes on the back key.
class NVPopupView : public GameView, public IBackButtonListener {
 public:
  /// Scales out, then closes the modal. A second call does nothing.
  void ClosePopup();

  /// Hides the node until the modal system opens it.
  void OnCreate() override;
  void Start() override;
  void SubscribeToBackButtonEvent() override { backButtonService->AddListener(this); }
  void UnSubscribeFromBackButtonEvent() override { backButtonService->RemoveListener(this); }
  bool HandleBackButtonPress() override { return OnBackButtonPress(); }

 protected:
  /// Routes the clicks of the active NVButtons below to OnButtonClick.
  virtual void Init();
  virtual void OnButtonClick(NVButton& button) {}
  virtual void PlayStart();
  virtual void PlayEnd() { UnSubscribeFromBackButtonEvent(); }
  virtual bool OnBackButtonPress();
  /// Each answers how many seconds it takes.
  virtual float Show();
  virtual float Hide();

  Inject<IBackButtonService> backButtonService{this};

 private:
  bool closing_ = false;
};

/// A NuvoUIPopupView has started to close.
struct CloseRankAndVideoSignal : Signal<> {};

/// Beside an AppModalView: pops a part of the popup in over a grey background, and out again on request.
class NuvoUIPopupView : public GameView {
 public:
  /// Without it DisappearPopupView does nothing.
  bool handleDisappear = true;
  bool ignoreTimeScale = true;
  /// What is scaled; the view's own node unless it is set.
  Ref<Node> uiScaleParent;
  Ref<Node> grayBgObj;

  /// Content binds it to the close button.
  void DisappearPopupView();

 protected:
  void OnRegister() override;
  void OnUnRegister() override;

 private:
  void AppearSelfView();
  void DisappearSelfView();

  Inject<CloseRankAndVideoSignal> closeSignal{this};
};

}  // namespace nuvo
