#pragma once

#include "characters/dressup/DressupSceneManager.h"

namespace nuvo {

class GameBoyPlayerDressController;

/// The boy's boutique. He is made for the visit, and the girl is hidden while it lasts.
class GameBoyDressupSceneManager : public DressupSceneManager {
 public:
  GameBoyDressupSceneManager() : DressupSceneManager(GameSceneId::BoyDress, kCameraFar) {}

  void Start() override;

 private:
  void OnUnRegister() override;
  Ref<CharacterController> CreateCharacter() override;
  std::shared_ptr<ISceneAnimationData> MakeChooser() const override;
  const NVAnimationData* ChooseReaction(const std::string& category) override;
  void ReportAppClosed() override {}

  Ref<Node> girl_;

  Inject<GameBoyPlayerDressController> dressController{this};
};

}  // namespace nuvo
