#pragma once

#include <string_view>

namespace nuvo {

class IApplicationEvents;
class IAssetManager;
class IBackButtonService;
class IConfigurationService;
class IDispatcher;
class IGeneralDialogService;
class ILocalNotificationServices;
class IModalityManager;
class IModuleContainer;
class IRoutineFactory;
class ISceneManager;
class IServiceResolver;
class ITaskFactory;
class Node;

/// The application as the rest of the program sees it. Each service is a plain default until start-up has resolved it.
class IGameApplication {
 public:
  virtual ~IGameApplication() = default;

  virtual IAssetManager& GetAssetManager() = 0;
  virtual ISceneManager& GetSceneManager() = 0;
  virtual IGeneralDialogService& GetGeneralDialog() = 0;
  virtual IBackButtonService& GetBackButtonService() = 0;
  virtual IModalityManager& GetModalityManager() = 0;
  virtual ILocalNotificationServices& GetNotificationServices() = 0;
  virtual IConfigurationService& GetConfigurationService() = 0;
  virtual IApplicationEvents& GetApplicationEvents() = 0;
  virtual IServiceResolver& GetServiceResolver() = 0;
  virtual IModuleContainer& GetModuleContainer() = 0;

  /// What runs on these outlasts every scene.
  virtual ITaskFactory& GetTaskFactory() = 0;
  virtual IRoutineFactory& GetRoutineFactory() = 0;
  virtual IDispatcher& GetDispatcher() = 0;
  /// The node that is kept for the whole run.
  virtual Node& Transform() const = 0;

  /// Whether the start commands have brought up the services.
  virtual bool ServicesInitDone() const = 0;
  virtual void SetServicesInitDone(bool done) = 0;
};

/// Tells the player why the game cannot start, and quits with a failure. Only the first reason is told.
void AbortStartUp(std::string_view reason);

}  // namespace nuvo
