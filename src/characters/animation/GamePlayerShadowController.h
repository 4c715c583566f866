#pragma once

#include <string>

#include "presentation/views/GameView.h"

namespace nuvo {

/// A doll's blob of shadow, which follows its hip across the floor. The game context gives one to every doll.
class GamePlayerShadowController : public GameView {
 public:
  std::string shadowTemplatePath = "ModelPrefabs/doll_yinying";
  Vec3 offsetPos{0, -0.003f, 0};
  Vec3 scale{6};

  void LateUpdate() override;

 private:
  void OnRegister() override;

  Ref<Node> shadowTrans_, shadowFlowTrans_;
};

}  // namespace nuvo
