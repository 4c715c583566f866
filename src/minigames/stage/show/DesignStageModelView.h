#pragma once

#include <string>

#include "game/registry/DanceData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class SoundManager;

/// One part of the stage that the venue designer replaces: it shows one model
/// of "Dance/", named after its item.
class DesignStageModelView : public GameView {
 public:
  DanceStep targetDanceStep = DanceStep::DesignStage;
  /// Every item name of the part's category contains it.
  std::string selfCategoryName;
  /// The model on show; the first child unless it is set.
  Ref<Node> targetModelObj;

 private:
  void OnRegister() override;
  void OnUnRegister() override { targetModelObj = {}; }
  void OnItemSelected(DanceStep step, const std::string& name);
  void Adopt(const std::string& name);

  Inject<GameData> gameData{this};
  Inject<SoundManager> soundManager{this};
};

}  // namespace nuvo
