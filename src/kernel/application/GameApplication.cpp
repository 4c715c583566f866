/*
 * Finds or builds the application object and takes it through start-up. The static functions share
 * one StartUp record, which holds the instance, the InitDone signal and the progress flags.
 * OnCreate must come before Init, because the queued steps use the resolver and the default
 * services it makes. Init then works through the queue, starts the modules and, unless it blocks,
 * waits for the services before it raises InitDone.
 */
#include "kernel/application/GameApplication.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "kernel/config/FrameworkResources.h"
#include "kernel/config/VantaSettingsData.h"
#include "kernel/log/CoreLogger.h"
#include "kernel/modules/ModuleContainer.h"
#include "kernel/services/ServiceResolver.h"
#include "kernel/tasks/TaskQueue.h"

namespace nuvo {
namespace {

using CoreLogger::LogDebug;

constexpr int kLog = LoggerModules::GameApplication;
constexpr std::string_view kTemplateName = "Brindle_Application";

// Kept apart from the component, so that the static functions can answer before there is an
// instance.
struct StartUp {
  Ref<GameApplication> instance;
  Signal<> initDone;
  bool earlyAccess = true;
  bool inProgress = false;
};

}  // namespace

NUVO_COMPONENT(GameApplication, initTimeout, AllowSynchronousCreation, synchronousCreationFallbackScene,
               targetFrameRate);

void AbortStartUp(std::string_view reason) {
  Application& application = Service<Application>();
  if (!application.Failure().empty()) return;
  Log::Error("Start-up failed: {}", reason);
  application.QuitWithFailure(fmt::format("the game cannot start: {}", reason));
}

Ref<IGameApplication> GameApplication::Instance() {
  if (Service<StartUp>().earlyAccess)
    CoreLogger::LogWarning(kLog, "early access to application singleton - consider revising!");
  return Service<StartUp>().instance;
}

bool GameApplication::IsRegistered() { return Service<StartUp>().instance; }

Signal<>& GameApplication::InitDone() { return Service<StartUp>().initDone; }

Ref<GameApplication> GameApplication::CreateOrGet() {
  // An application found in the world is registered here, but one built below is not until Init
  // runs. Callers can therefore tell the two apart with IsRegistered right after this call.
  Ref<GameApplication> application = Service<StartUp>().instance = Node::FindComponent<GameApplication>();
  if (application) {
    LogDebug(kLog, "an instance of GameApplication has miraculously appeared...");
    return application;
  }
  if (const auto source = LoadFrameworkResource<Template>(kTemplateName))
    application = source->Instantiate()->Get<GameApplication>();
  // Reached when the template is missing and also when its copy has no GameApplication on it.
  if (!application) {
    Log::Error("Unable to load {}.jsonc - creating object with defaults", kTemplateName);
    application = Node::Create(std::string(kTemplateName))->Add<GameApplication>();
  }
  application->GetNode().KeepAcrossScenes();
  return application;
}

Ref<GameApplication> GameApplication::CreateInstanceSync() {
  if (IsRegistered()) {
    CoreLogger::LogError(kLog,
                         "calling GameApplication sync init while in async init - this is a serious error, unless in a "
                         "special debug mode!!");
    return Service<StartUp>().instance;
  }
  LogDebug(kLog, "creating GameApplication instance synchronously");
  const Ref<GameApplication> application = CreateOrGet();
  if (application->AllowSynchronousCreation) {
    EnumerableAction::RunToEnd(application->Init(true));
    return application;
  }
  if (application->synchronousCreationFallbackScene.empty()) {
    CoreLogger::LogCritical(kLog, "synchrnous creation not allowed in this Game!!!");
  } else {
    CoreLogger::LogWarning(kLog, "synchronous creation not allowed in this game - reverting to scene {}",
                           application->synchronousCreationFallbackScene);
    // The node was marked to outlive scenes, so it would stay behind if it were not destroyed
    // here.
    application->GetNode().Destroy();
  }
  return nullptr;
}

IServiceResolver& GameApplication::GetServiceResolver() { return *resolver_; }

IModuleContainer& GameApplication::GetModuleContainer() {
  // Made on first request and then reused. It takes the resolver, which must exist by then.
  if (!modules_) modules_ = std::make_shared<ModuleContainer>(*this, *resolver_);
  return *modules_;
}

void GameApplication::OnCreate() {
  VantaSettingsData::Instance();  // Loading them sets the logger's switch.
  StartDispatching();
  const bool verbose = Service<Application>().isDevelopmentBuild;
  Log::Info("Setting VANTA logging mode : Is logging enabled - {}", verbose ? "True" : "False");
  Log::SetFilter(verbose ? LogLevel::Info : LogLevel::Warning);
  // The resolver comes first: the default services register with it and the module container is
  // built on it.
  resolver_ = std::make_shared<ServiceResolver>(*this, kLog);
  InstallDefaultServices();
  GetModuleContainer();
}

Routine GameApplication::Init(bool block) {
  StartUp& startUp = Service<StartUp>();
  // A second call during start-up ends here and leaves the running one untouched. The flag falls
  // in the last queued action, not at the end of this routine.
  if (std::exchange(startUp.inProgress, true))
    co_return CoreLogger::LogError(kLog, "attempt to initialize kernel while already doing so!");
  Service<Application>().targetFrameRate = targetFrameRate;
  startUp.instance = this;

  TaskQueue& queue = *GetNode().GetOrAdd<TaskQueue>();
  EnqueueStartUp(queue, block);
  // Queued behind all the other steps, so the loop below, which watches inProgress, cannot end
  // before the queue has got this far.
  queue.EnqueueAction([&startUp] { startUp.earlyAccess = startUp.inProgress = false; });
  if (block) queue.HandleAll();
  // The limit only warns, on every frame once it is passed, and the wait goes on. After a blocking
  // HandleAll the flag is already down and no frame is awaited.
  for (const float began = Time::Now(); startUp.inProgress; co_await NextFrame())
    if (Time::Now() - began > initTimeout) CoreLogger::LogWarning(kLog, "timeout in creating GameApplication object");

  modules_->Start();
  if (block) co_return;
  // The flag is set from outside through SetServicesInitDone, which may take further frames. A
  // blocking call has returned by now, as it cannot wait for them.
  co_await Until([this] { return servicesInitDone_; });
  startUp.initDone.Dispatch();
  LogDebug(kLog, "GameApplication succesfully finished Init!");
}

}  // namespace nuvo
