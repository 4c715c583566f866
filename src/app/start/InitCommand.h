#pragma once

#include "kernel/context/GameCommand.h"

namespace nuvo {

class INotificationService;
class ISocialNetworkService;
class ISocialService;
class ModelSyncService;
class SceneManagerEvents;
class SocialServiceEvents;
class SocialSync;
struct InitDoneSignal;

/// The third start command: counts the launch, brings up the services and reports the kernel ready. Injecting a
/// service is what creates it, so some members are never used.
class InitCommand : public GameCommand {
 public:
  void Execute() override;

 private:
  void Finish();

  Inject<Context> context{this};
  Inject<ModelSyncService> modelSync{this};
  Inject<SocialSync> socialSync{this};
  Inject<ISocialService> socialService{this};
  Inject<SocialServiceEvents> socialServiceEvents{this};
  Inject<SceneManagerEvents> sceneManagerEvents{this};
  Inject<ISocialNetworkService> socialNetworkService{this};
  Inject<INotificationService> notificationService{this};
  Inject<InitDoneSignal> initDoneSignal{this};
};

}  // namespace nuvo
