#pragma once

#include <vector>

#include "presentation/views/GameView.h"

namespace nuvo {

class GameMainController;
class MeshRenderer;

/// Scrolls the texture of one surface through once, then that of the other, and so on.
class MapHauteUVAnimation : public Component {
 public:
  Ref<MeshRenderer> MeshFirst, MeshSecond;
  /// Seconds for one pass; negative to scroll downwards.
  float speed = 3;
  float offsetY = 0;
  bool isPlayMeshFirst = true;

  void Update() override;
};

/// The panel of the daily invitation's timer, which keeps itself hidden.
class MapDailyTimer : public GameView {
 public:
  std::vector<Ref<Node>> trans;

  void Start() override;

 private:
  Inject<GameMainController> mainCtrl{this};
};

}  // namespace nuvo
