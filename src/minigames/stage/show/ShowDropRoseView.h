#pragma once

#include <memory>

#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class Template;

/// Roses thrown onto the stage at the curtain call. Each rose carries a collider, by which they are found again.
class ShowDropRoseView : public GameView {
 public:
  std::shared_ptr<Template> roseTemplate;
  bool isEffectShow = false;

  /// 0 starts the rain, 1 stops making roses, 2 takes away those that fell.
  void OnRoseSignal(int value);
  void DropOneRose();

 private:
  void OnRegister() override;
  Routine Rain();

  Inject<GameData> gameData{this};
};

}  // namespace nuvo
