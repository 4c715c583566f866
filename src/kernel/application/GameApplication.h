#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "kernel/application/ApplicationEvents.h"
#include "kernel/application/IGameApplication.h"
#include "kernel/config/Configuration.h"
#include "kernel/facade/ISceneController.h"
#include "kernel/modules/IModule.h"
#include "kernel/tasks/TaskFactory.h"

namespace nuvo {

class ITaskQueue;
class ModuleContainer;
class ServiceResolver;

/// The application object, kept for the whole run. It resolves the kernel's services from the components on its node
/// and below, initialises the modules there stage by stage, and starts them.
class GameApplication : public TaskFactory, public IGameApplication, public ISceneController {
 public:
  /// Engine seconds after which the initialisation warns that it is slow.
  float initTimeout = 20;
  bool AllowSynchronousCreation = true;
  std::string synchronousCreationFallbackScene;
  int targetFrameRate = 30;

  /// Empty until an initialisation begins. Until its stages are through, every call logs a warning.
  static Ref<IGameApplication> Instance();
  /// Whether there is an Instance, without the warning.
  static bool IsRegistered();
  /// Raised once the modules have started and the start commands have brought up the services.
  static Signal<>& InitDone();
  static DataElement& GetConfiguration(std::string_view id) { return nuvo::GetConfiguration(id); }

  /// The one in the world, or a copy of the framework's template, or else a bare one with the default services.
  static Ref<GameApplication> CreateOrGet();
  /// Creates and initialises it inside this call; empty when its template forbids that.
  static Ref<GameApplication> CreateInstanceSync();

  /// The initialisation. With `block` it ends in its first step, with the modules started and no InitDone.
  Routine Init(bool block);

  IAssetManager& GetAssetManager() override { return assetManager_.Get(); }
  ISceneManager& GetSceneManager() override { return sceneManager_.Get(); }
  IGeneralDialogService& GetGeneralDialog() override { return generalDialog_.Get(); }
  IBackButtonService& GetBackButtonService() override { return backButton_.Get(); }
  IModalityManager& GetModalityManager() override { return modalityManager_.Get(); }
  ILocalNotificationServices& GetNotificationServices() override { return *notifications_; }
  IConfigurationService& GetConfigurationService() override { return configuration_.Get(); }
  IApplicationEvents& GetApplicationEvents() override { return events_; }
  IServiceResolver& GetServiceResolver() override;
  IModuleContainer& GetModuleContainer() override;
  ITaskFactory& GetTaskFactory() override { return *this; }
  IRoutineFactory& GetRoutineFactory() override { return *this; }
  IDispatcher& GetDispatcher() override { return *this; }
  Node& Transform() const override { return GetNode(); }
  bool ServicesInitDone() const override { return servicesInitDone_; }
  void SetServicesInitDone(bool done) override { servicesInitDone_ = done; }

  void OnCreate() override;
  void OnApplicationFocus(bool focused) override { events_.OnFocus(focused); }
  void OnApplicationPause(bool paused) override { events_.OnPause(paused); }
  void OnApplicationQuit() override { events_.OnQuit(); }
  void OnLevelLoaded() override { events_.OnLevelLoaded(); }

 private:
  /// A service: the resolved provider while there is one, and otherwise the default.
  template <class T>
  struct Slot {
    std::shared_ptr<T> fallback;
    Ref<T> resolved;

    T& Get() const { return resolved || !fallback ? *resolved : *fallback; }
  };

  void InstallDefaultServices();
  template <class Class, class T, class... Arguments>
  void InstallDefault(Slot<T>& slot, Arguments&... arguments);
  void EnqueueStartUp(ITaskQueue& queue, bool block);
  template <class T>
  void EnqueueServiceResolution(ITaskQueue& queue, Slot<T>& slot, bool block);
  void EnqueueInitModules(ITaskQueue& queue, int fromStage, int toStage, bool block);

  Slot<IAssetManager> assetManager_;
  Slot<ISceneManager> sceneManager_;
  Slot<IGeneralDialogService> generalDialog_;
  Slot<IBackButtonService> backButton_;
  Slot<IModalityManager> modalityManager_;
  Slot<IConfigurationService> configuration_;
  std::shared_ptr<ILocalNotificationServices> notifications_;
  ApplicaitonEvents events_;
  std::shared_ptr<ServiceResolver> resolver_;
  std::shared_ptr<ModuleContainer> modules_;
  bool servicesInitDone_ = false;
};

}  // namespace nuvo
