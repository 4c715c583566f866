#pragma once

#include "characters/dressup/DressupSceneManager.h"

namespace nuvo {

class GamePlayerDressController;
class GamePluginManager;
struct GameLoadLevelSignal;

/// The girl's boutique. When the player leaves, it takes the portrait that other scenes show as her avatar.
class GameDressupSceneManager : public DressupSceneManager {
 public:
  /// Inactive until then.
  Ref<Camera> avatarCamera;

  GameDressupSceneManager() : DressupSceneManager(GameSceneId::Dress, {-5, kCameraFar.y, kCameraFar.z}) {}

 private:
  void OnRegister() override;
  void OnUnRegister() override;
  Ref<CharacterController> CreateCharacter() override;
  std::shared_ptr<ISceneAnimationData> MakeChooser() const override;
  const NVAnimationData* ChooseReaction(const std::string& category) override;
  void OnFirstEntry() override;

  Routine TakeCharacterAvatarImage();
  void LogEntry();
  void ReportAppClosed() override;

  std::string lastCategory_;

  Inject<GamePlayerDressController> dressController{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<GameLoadLevelSignal> loadLevelSignal{this};
};

}  // namespace nuvo
