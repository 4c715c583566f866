/*
 * Passes application and scene events on as game signals, leaving breadcrumbs for the crash tools
 * on scene loads, and reports how long loading took. OnInjected sets up all the listeners.
 */
#include "presentation/scenes/SceneManagerEvents.h"

#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "kernel/application/GameApplication.h"
#include "kernel/facade/IResourceLibrary.h"
#include "kernel/facade/ISceneManager.h"
#include "kernel/services/AppInfo.h"
#include "presentation/sdk/IAnalyticsService.h"
#include "presentation/sdk/ICrashTools.h"

namespace nuvo {

void SceneManagerEvents::OnInjected() {
  logger->Log("SceneManagerEvents", "Init");
  IGameApplication& application = *GameApplication::Instance();
  IApplicationEvents& events = application.GetApplicationEvents();
  events.LevelLoaded().Listen(this, &SceneManagerEvents::OnLevelLoaded);
  // Heard once, so later switches do not count as a first scene. The name is the one given to the
  // loader, whereas OnLevelLoaded asks Scenes for the current one.
  application.GetSceneManager().SceneLoaded().ListenOnce(this, [this](const std::string& name) {
    crashTools->AddBreadCrumb("On FIRST scene loaded: " + name);
    firstSceneLoadedSignal->Dispatch(name);
  });
  events.Paused().Listen(this, [this] { gamePausedSignal->Dispatch(); });
  events.Quit().Listen(this, [this] { gameQuitSignal->Dispatch(); });
}

void SceneManagerEvents::OnLevelLoaded() {
  crashTools->AddBreadCrumb("On scene loaded: " + Scenes::Current());
  sceneLoadedSignal->Dispatch(Scenes::Current());
  // The template is optional: without it nothing happens, and with it every level load makes a new
  // copy.
  if (const auto watcher = Resources::Load<Template>("Debug/OnSceneUnloadCrashToolsImpl")) watcher->Instantiate();
}

void FirstSceneLoadedCommand::Execute() {
  Log::Info("FirstSceneLoadedCommand - Scene name :{}", *sceneName);
  ReportLoadingTime();
}

void FirstSceneLoadedCommand::ReportLoadingTime() {
  constexpr int64_t kTargets = 4;
  // The clock's own reading is reported, with no starting time subtracted. The cast drops the
  // fraction, so 7.9 becomes 7.
  const int seconds = int(Time::Real());
  logger->Log(Tag(), fmt::format("ReportLoadingTime - {}s", seconds));
  const Json parameters{
      {"clientVersion", appInfoService->BundleVersion()}, {"loadingTime", seconds}, {"platform", "ANDROID"}};
  analyticsService->LogEvent(kTargets, "loadingTime", parameters, false);
}

}  // namespace nuvo
