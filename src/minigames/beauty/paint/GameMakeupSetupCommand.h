#pragma once

#include <memory>

#include "data/items/AssetCategoryType.h"
#include "engine/flow/Command.h"
#include "engine/flow/Signal.h"

namespace nuvo {

class GameMakeupController;
class Texture;

/// From now on the tool of that category paints with that pattern. A category that is not painted is ignored.
struct GameMakeupSetupSignal : Signal<AssetCategoryType, std::shared_ptr<Texture>> {};

class GameMakeupSetupCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<AssetCategoryType> targetCategoryType{this};
  Inject<Texture> targetTexture{this};
  Inject<GameMakeupController> makeupController{this};
};

}  // namespace nuvo
