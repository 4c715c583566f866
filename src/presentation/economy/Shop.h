#pragma once

#include "engine/flow/Command.h"
#include "engine/flow/Signal.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class IModalityManager;
class SoundManager;

/// How a shop screen over IStoreManager is opened. No scene of this game has the button, GamePopups/ShopButton.
struct ExampleRequestOpenShopSignal : Signal<> {};

class StorePanelView : public MainView {};

class ExampleShopButtonView : public GameView {
 public:
  void OnClick();

 private:
  Inject<ExampleRequestOpenShopSignal> openShopSignal{this};
  Inject<SoundManager> soundManager{this};
};

class OpenShopCommand : public Command {
 public:
  void Execute() override;

 private:
  virtual const char* ModalPath() const { return "GamePopups/ShopModal"; }

  Inject<IModalityManager> modalityManager{this};
};

class ExampleShopButtonCommand : public OpenShopCommand {
  const char* ModalPath() const override { return "GamePopups/ExampleShopModal"; }
};

}  // namespace nuvo
