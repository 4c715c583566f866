/*
 * Leads start-up from the first scene through preparations, kernel and opening scene. Each phase
 * is begun by the signal that ends the one before, and notes in `awaited_` what it waits for. A
 * watcher runs beside them and, when the limit is reached, gives up with that note as the reason.
 */
#include "kernel/application/GameInitializer.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "kernel/application/GameApplication.h"
#include "kernel/application/ISplashScreen.h"
#include "kernel/facade/IModalityManager.h"
#include "kernel/facade/ISceneManager.h"
#include "kernel/log/Debugger.h"
#include "kernel/tasks/ITaskQueue.h"

namespace nuvo {
namespace {

void LogInstance(GameApplication& application) {
  const ISceneManager& scenes = application.GetSceneManager();
  CoreLogger::LogDebug("GameApplication.Instance == " + application.Name());
  CoreLogger::LogDebug("GameApplication.Instance.SceneManager ==" + TypeName(typeid(scenes)));
}

}  // namespace

NUVO_COMPONENT(GameInitializer, openingScene, startUpLimit);

void GameInitializer::OnCreate() {
  application_ = GameApplication::CreateOrGet();
  // Asked after CreateOrGet, when it is true only if an application was already in the world. It
  // must also be asked before the preparations, which may start Init at once and so register the
  // new one.
  const bool again = GameApplication::IsRegistered();
  if (startUpLimit > 0) Run(WatchStartUp());
  RunPreInitializers();
  Debugger::Assert(!again, "GameApplication initialization called twice!");
}

void GameInitializer::RunPreInitializers() {
  awaited_ = "its preparations";
  const auto preInitializers = GetNode().GetAllInChildren<IApplicationPreInit>();
  // All are counted before any begins, since one may report inside its Init.
  preInitializersRunning_ = preInitializers.size();
  // With no preparations no signal would ever come, so the kernel is started directly.
  if (preInitializers.empty()) InitializeKernel();
  for (const Ref<IApplicationPreInit>& preInitializer : preInitializers) {
    preInitializer->Done().ListenOnce(this, [this](bool succeeded) {
      // One failure sticks, but the verdict waits for the last report: with false, true, true the
      // count goes 3, 2, 1, 0 and only then is start-up aborted.
      preInitializersSucceeded_ &= succeeded;
      if (--preInitializersRunning_ > 0) return;
      if (preInitializersSucceeded_) return InitializeKernel();
      CoreLogger::LogError("Init", "failed to start the application");
      AbortStartUp("one of its preparations failed");
    });
    preInitializer->Init();
  }
}

void GameInitializer::InitializeKernel() {
  awaited_ = "its modules and services";
  const Ref<ISplashScreen> splash = GetNode().GetInChildren<ISplashScreen>();
  if (splash) splash->Done().ListenOnce(this, [this] { LogInstance(*application_); });
  (splash ? splash->Done() : GameApplication::InitDone()).ListenOnce(this, &GameInitializer::SwitchToOpeningScene);
  if (!splash) return void(Run(application_->Init(false)));
  // The reference is copied into the step, which runs later from the splash screen's own queue.
  splash.As<ITaskQueue>()->Enqueue([application = application_] { return application->Init(false); },
                                   "Build Game Application");
}

void GameInitializer::SwitchToOpeningScene() {
  // A splash screen can report its end although the services never came up, so the flag is checked
  // before the switch.
  if (!application_->ServicesInitDone()) return AbortStartUp("its initialisation ended early");
  awaited_ = fmt::format("the scene \"{}\"", openingScene);
  // Without its opening scene the game has nothing to show but the splash.
  Scenes::Failed().ListenOnce(this, [](const std::string&, const std::string& reason) { AbortStartUp(reason); });
  application_->GetSceneManager().SwitchScene(openingScene);
}

// Frame times are summed, so rounding may leave the total a hair short. The small margin accepts
// 44.9999995 for a limit of 45 instead of waiting another frame.
Routine GameInitializer::WatchStartUp() {
  // A dialog that waits for the player holds the limit: the child's answer is no stall.
  for (double waited = 0; waited < startUpLimit - 1e-6;) {
    co_await NextFrame();
    if (!AsksThePlayer()) waited += Time::Delta();
  }
  GiveUp();
}

// Can be asked from the first frame, as the default modality manager answers until another is
// resolved.
bool GameInitializer::AsksThePlayer() const {
  return application_ && application_->GetModalityManager().IsModalPresent();
}

void GameInitializer::GiveUp() const {
  AbortStartUp(fmt::format("it has waited {} seconds for {}", startUpLimit, awaited_));
}

}  // namespace nuvo
