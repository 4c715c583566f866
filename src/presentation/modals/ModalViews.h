#pragma once

#include <string>

#include "engine/flow/Signal.h"
#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

/// A BaseModalView has finished opening, or closing; both with its id.
struct ModalOpenedSignal : Signal<std::string> {};
struct ModalClosedSignal : Signal<std::string> {};
/// An inner panel wants the heads-up elements hidden (true) or shown again.
struct InnerPopUpHideHudElementsSignal : Signal<bool> {};

/// Beside an AppModalView: announces its opening and closing, and closes it on the back key while it is open.
class BaseModalView : public GameView, public IBackButtonListener {
 public:
  void CloseModalView();
  virtual std::string GetId() const { return Name(); }

  void SubscribeToBackButtonEvent() override { backButtonService->AddListener(this); }
  void UnSubscribeFromBackButtonEvent() override { backButtonService->RemoveListener(this); }
  bool HandleBackButtonPress() override;

 protected:
  virtual void OnModalOpenComplete() { modalOpenedSignal->Dispatch(GetId()); }
  virtual void OnModalCloseComplete() { modalClosedSignal->Dispatch(GetId()); }

 private:
  void AddListeners() final;

  Inject<IBackButtonService> backButtonService{this};
  Inject<ModalClosedSignal> modalClosedSignal{this};
  Inject<ModalOpenedSignal> modalOpenedSignal{this};
};

/// Beside an AppModalView and an Animator: plays "openPanel" once the modal is open, and "closePanel" before it closes.
class GameModalView : public MainView {
 public:
  void Close();
  /// The closing clip's last event.
  void OnCloseAnimationComplete();

 private:
  void AddListeners() final;
};

/// Beside an Animator: opens and closes a panel inside a screen, without the modal system.
class InnerPopUpOpenClose : public View {
 public:
  Ref<Node> maskObject;
  bool hideHudElements = false;

  void OpenPanel() { SetOpen(true); }
  void ClosePanel() { SetOpen(false); }

 private:
  void SetOpen(bool open);

  Inject<InnerPopUpHideHudElementsSignal> hideHudElementsSignal{this};
};

}  // namespace nuvo
