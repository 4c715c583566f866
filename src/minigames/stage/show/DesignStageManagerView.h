#pragma once

#include <memory>

#include "game/registry/DanceData.h"
#include "minigames/stage/show/ItemStrip.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class Template;
struct ProcessDanceStepSignal;

/// The venue designer's panel: in its step it slides in with the categories,
/// opens their item strips, and makes its next button pop at the first choice
/// of each category.
class DesignStageManagerView : public GameView {
 public:
  /// What slides; the panel itself unless it is set.
  Ref<Node> targetUIParent;
  Ref<Node> chooseBg;
  Vec3 showPos{0}, hidePos{400, 0, 0};
  bool isSelfStep = false;
  Ref<Node> targetHomeButton, targetNextButton;
  std::shared_ptr<Template> particleEffect;

 private:
  void OnRegister() override;
  void OnStep(DanceStep step);
  void OnCategorySelected(DanceStep step, const std::string& path);
  void PopNextButton();

  ItemStrip strip_;
  Inject<GameData> gameData{this};
  Inject<ProcessDanceStepSignal> processDanceStepSignal{this};
};

}  // namespace nuvo
