#pragma once

#include "characters/panel/PanelSignals.h"
#include "engine/flow/Command.h"

namespace nuvo {

class GameData;

/// Fills "Gride_BigCategory", a grid in a scroll view, with a scene's category buttons, and opens the first.
class CreateUICategoryCommand : public Command {
 public:
  void Execute() override;

 private:
  void SizeBar(Node& bar, int buttons) const;

  Inject<GameSceneId> targetSceneId{this};
  Inject<GameData> gameData{this};
  Inject<InitUICategoryButtonSignal> initButtonSignal{this};
  Inject<CreateUICategoryItemsSignal> createItemsSignal{this};
  Inject<CreateNailUICategoryItemsSignal> createNailItemsSignal{this};
};

}  // namespace nuvo
