#pragma once

#include "data/items/AssetCategoryType.h"
#include "engine/flow/Command.h"

namespace nuvo {

class GameData;
class GameMakeupController;
class Node;
class NuvoMakeupPaintKit;
class SpaFace;

/// Prepares the spa girl's face: a kit for the cleanser and the mask, and one with every blemish painted on.
class GameSpaSetupCommand : public Command {
 public:
  void Execute() override;

 private:
  void InitSpaPaintTextures(NuvoMakeupPaintKit& kit);

  Inject<Node> makeupTarget{this};
  Inject<GameData> gameData{this};
  Inject<GameMakeupController> makeupController{this};
  Inject<SpaFace> spaFace{this};
};

/// Clears one blemish layer whole, or paints it back as the set-up did.
class SpaCleanMainPaintCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<AssetCategoryType> targetCategoryType{this};
  Inject<bool> isErase{this};
  Inject<GameMakeupController> makeupController{this};
  Inject<SpaFace> spaFace{this};
};

}  // namespace nuvo
