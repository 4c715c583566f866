// The application's default services, and the queue of steps that replaces them and initialises the modules.
#include <limits>

#include "engine/scene/Node.h"
#include "kernel/application/GameApplication.h"
#include "kernel/facade/DirectSceneManager.h"
#include "kernel/facade/IBackButtonService.h"
#include "kernel/facade/IGeneralDialogService.h"
#include "kernel/facade/IModalityManager.h"
#include "kernel/facade/LocalNotifications.h"
#include "kernel/facade/ResourcesAssetManager.h"
#include "kernel/log/CoreLogger.h"
#include "kernel/modules/ModuleContainer.h"
#include "kernel/services/ServiceResolver.h"
#include "kernel/tasks/ITaskQueue.h"

namespace nuvo {
namespace {

constexpr int kLog = LoggerModules::GameApplication;
// The ends of the int range, so that the passes below -1, at 0 and from 1 upwards leave out no
// stage.
constexpr int kFirstStage = std::numeric_limits<int>::min(), kLastStage = std::numeric_limits<int>::max();

// Gives the class of the actual object, not of the pointer. Null is tested first because typeid
// throws on a dereferenced null pointer.
std::string ClassOf(const Tracked* provider) { return provider ? TypeName(typeid(*provider)) : "null"; }

}  // namespace

/// One Class serves from the start, and the resolver makes another if no component provides the service.
template <class Class, class T, class... Arguments>
void GameApplication::InstallDefault(Slot<T>& slot, Arguments&... arguments) {
  // The arguments are captured by reference and the resolver is given this function too, so they
  // must outlive its use. The only one passed below is the application itself.
  const auto make = [&arguments...] { return std::make_shared<Class>(arguments...); };
  slot.fallback = make();
  resolver_->AddService(ServiceType::Of<T>());
  resolver_->AddFactory<Class, T>(make);
}

void GameApplication::InstallDefaultServices() {
  InstallDefault<DirectSceneManager>(sceneManager_);
  InstallDefault<ResourcesAssetManager>(assetManager_, *this);
  InstallDefault<NullBackButtonService>(backButton_);
  InstallDefault<NullGeneralDialogService>(generalDialog_);
  InstallDefault<NullModalityManager>(modalityManager_);
  // Held in a plain pointer, not a Slot, so no step of the queue below replaces it.
  notifications_ = std::make_shared<NullNotifications>();
  resolver_->AddService(ServiceType::Of<ILocalNotificationServices>());
  // It gets no factory, unlike the services above. If resolution brings nothing, the slot goes on
  // serving this default.
  configuration_.fallback = std::make_shared<ConfigurationServiceAdaptor>();
  resolver_->AddService(ServiceType::Of<IConfigurationService>());
}

template <class T>
void GameApplication::EnqueueServiceResolution(ITaskQueue& queue, Slot<T>& slot, bool block) {
  // The answer is taken inside the action, so a blocking start-up needs no later frame for it.
  if (block) return void(queue.EnqueueAction([this, &slot] { slot.resolved = resolver_->Get<T>(); }));
  // Shared between the callback and the polled condition, which both run after this function has
  // returned.
  const auto answered = std::make_shared<bool>(false);
  queue.EnqueueAction([this, &slot, answered] {
    // The ending is not examined here: an empty provider also counts as an answer, and the slot
    // then falls back to its default. The slot is filled before the flag rises, so the next step
    // sees the result.
    resolver_->Get<T>([&slot, answered](TaskEnding, Ref<T> provider) {
      slot.resolved = provider;
      *answered = true;
    });
  });
  queue.Parallelize([answered] { return *answered; }, kNoTimeout, "find service " + TypeName<T>())
      ->Done()
      .Listen(this, [&slot](TaskEnding ending) {
        CoreLogger::LogDebug(kLog, "done preparing service {}: {}; provider is: {}", TypeName<T>(), EnumName(ending),
                             ClassOf(slot.resolved.template As<Tracked>()));
      });
}

void GameApplication::EnqueueInitModules(ITaskQueue& queue, int fromStage, int toStage, bool block) {
  // The stages are copied into the action, since the parameters are gone when it runs.
  if (block) return void(queue.EnqueueAction([=, this] { modules_->Init(fromStage, toStage); }));
  const auto done = std::make_shared<bool>(false);
  queue.EnqueueAction([=, this] { modules_->Init(fromStage, toStage, [done] { *done = true; }); });
  queue.Parallelize([done] { return *done; }, kNoTimeout);
}

void GameApplication::EnqueueStartUp(ITaskQueue& queue, bool block) {
  // The listener keeps only a view of `work`, so callers must pass text that lasts, such as the
  // literals below.
  const auto enqueueLogged = [&](std::string name, std::string_view work, std::function<void()> action) {
    queue.EnqueueAction(std::move(action), std::move(name))->Done().Listen(this, [work](TaskEnding ending) {
      CoreLogger::LogDebug(kLog, "done {}: {}", work, EnumName(ending));
    });
  };
  enqueueLogged("Create Resolvers", "creating module containers", [this] { GetModuleContainer(); });
  // Must precede every resolution below, which could not find the components on the node
  // otherwise.
  enqueueLogged("Add Service Providers to Service Resolver", "finding service providers",
                [this] { resolver_->AddProviders(GetNode().GetAllInChildren<IService>()); });
  EnqueueServiceResolution(queue, configuration_, block);
  EnqueueServiceResolution(queue, modalityManager_, block);
  EnqueueServiceResolution(queue, backButton_, block);
  EnqueueServiceResolution(queue, generalDialog_, block);
  queue.EnqueueAction(LoadLoggerConfig);
  // Modules of negative stages initialise while the asset and scene managers are still the
  // defaults. Those of stage 0 and above come after both are resolved, so a module that needs the
  // resolved ones cannot have a negative stage.
  EnqueueInitModules(queue, kFirstStage, -1, block);
  EnqueueServiceResolution(queue, assetManager_, block);
  EnqueueServiceResolution(queue, sceneManager_, block);
  EnqueueInitModules(queue, 0, 0, block);
  EnqueueInitModules(queue, 1, kLastStage, block);
  queue.EnqueueAction(LoadLoggerConfig);
}

}  // namespace nuvo
