#pragma once

#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

/// Lets the back key press the button beside it.
class GameBackButtonHandleView : public GameView, public IBackButtonListener {
 public:
  /// Whether the key sends the event of a GameButtonFlurryView, and whether it clicks a Button that content has bound.
  bool handleFlurryEvent = true, handleClickEvent = true;

  bool HandleBackButtonPress() override;

 protected:
  void OnRegister() override { backButtonService->AddListener(this); }

 private:
  Inject<IBackButtonService> backButtonService{this};
};

}  // namespace nuvo
