/*
 * Carries out one scene switch as a task. Controller queues behind the previous switch, has the
 * current scene close under cover of a transition, and then loads the new one. The queue is
 * nothing but the manager's pendingLoad_, which points to the latest switch: each task waits for
 * the one it replaced there. InvokeDone clears the pointer again at the end.
 */
#include "presentation/scenes/SceneLoaderTask.h"

#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "kernel/facade/DirectSceneManager.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/scenes/SceneController.h"
#include "presentation/scenes/SceneManager.h"
#include "presentation/scenes/SceneTransition.h"
#include "presentation/scenes/Stopwatch.h"

namespace nuvo {
namespace {

using namespace CoreLogger;
constexpr int kLog = LoggerModules::SceneManager;

}  // namespace

SceneLoaderTask::SceneLoaderTask(SceneManager& sceneManager, std::string sceneName,
                                 std::shared_ptr<Template> sceneTransition, std::vector<ActionPtr> preloadActions)
    : sceneManager_(sceneManager),
      sceneName_(std::move(sceneName)),
      sceneTransition_(sceneTransition ? sceneTransition : sceneManager.defaultSceneTransition),
      preloadActions_(std::move(preloadActions)) {
  SetName("loading scene " + sceneName_);
}

void SceneLoaderTask::Cancel() {
  LogError(kLog, "cancel requested on loading of scene {}, but is not supported!", sceneName_);
}

Routine SceneLoaderTask::Controller() {
  // Only the latest request is compared. While A loads and B waits, another B ends here at once,
  // but another A queues up behind B. The local pointer also keeps the earlier task alive while
  // this one waits for it.
  const std::shared_ptr<SceneLoaderTask> before = sceneManager_->pendingLoad_;
  if (before && before->sceneName_ == sceneName_)
    co_return LogNotice(kLog, "{}: pending request for the same scene ({}); ending operation", Name(), sceneName_);

  LogDebug(kLog, "setting pending load to {}", Name());
  // Set before the wait, so that a request arriving meanwhile queues behind this task and not
  // beside it.
  sceneManager_->pendingLoad_ = std::static_pointer_cast<SceneLoaderTask>(shared_from_this());
  if (before) {
    LogNotice(kLog, "{}: waiting on loader {}...", Name(), before->Name());
    co_await before;
    LogNotice(kLog, "{}: waiting on loader {} done!", Name(), before->Name());
  }

  // Looked up only now, after the earlier switch has ended, so it is the scene present at this
  // moment and not the one at the time of the request.
  if (const Ref<ISceneController> scene = SceneController::Current()) {
    co_await CloseScene(scene);
  } else {
    LogWarning(kLog, "Unable to find Brindle Scene Controller!");
  }
  co_await LoadScene();
}

Routine SceneLoaderTask::CloseScene(Ref<ISceneController> scene) {
  const Stopwatch watch;
  // Copied because the scene may be gone by the time the wait is logged.
  const std::string oldName = scene->SceneName();
  // The copy must hang below the scene before PrepareToUnload, since SceneController gathers the
  // exits on its nodes as Terminate begins.
  const Ref<SceneTransition> transition = sceneTransition_ ? InjectTransition(*scene) : nullptr;
  scene->PrepareToUnload();
  LogInfo(kLog, "{}: waiting for current scene {} to be ready to unload", Name(), oldName);
  // The wait ends when the scene is ready, is destroyed or has used up its real-time limit. In
  // each case the switch goes on, so a stuck exit delays it but cannot block it.
  while (scene && !scene->ReadyToUnload() && watch.RealSeconds() <= sceneManager_->sceneUnloadTimeout)
    co_await NextFrame();
  LogInfo(kLog, "scene {} done - wait took {} seconds", oldName, watch.RealSeconds());
  if (scene) scene->OnSceneClosing();

  // One that ran out of time must still outlive the old scene, to uncover the new one.
  if (transition && transition->GetStage() == SceneTransition::Stage::Out) transition->GetNode().SetParent(nullptr);
}

Ref<SceneTransition> SceneLoaderTask::InjectTransition(ISceneController& scene) {
  LogInfo(kLog, "injecting effect {} into the scene", sceneTransition_->Name());
  Node& copy = *sceneTransition_->Instantiate();
  copy.KeepAcrossScenes();
  copy.SetParent(&scene.Transform());
  for (const SceneTransition* effect : copy.GetAll<SceneTransition>())
    LogInfo(kLog, "\tinjecting effect {}", TypeName(typeid(*effect)));
  // Only the first SceneTransition on the copy's root is hooked and returned. If there is none the
  // result is null, and the manager raises no transition events for this switch.
  const Ref<SceneTransition> first = copy.Get<SceneTransition>();
  if (first) sceneManager_->HookTransition(*first);
  return first;
}

Routine SceneLoaderTask::LoadScene() {
  const Stopwatch watch;
  co_await RunPreloadActions(preloadActions_, sceneManager_->asyncPreloading);

  std::shared_ptr<SceneLoad> load;
  if (sceneManager_->asyncLoading) {
    LogDebug(kLog, "Loading new scene {} asynchronously...", sceneName_);
    // Raised before the load begins here, but in the synchronous branch only after the load call
    // and two ends of frame.
    SceneLoadStarted.Dispatch();
    load = Scenes::LoadAsync(sceneName_);
  } else {
    load = Scenes::Load(sceneName_);
    progress_ = 1;
    LogDebug(kLog, "Loading new scene {} synchronously...", sceneName_);
    // By then the new scene's components have started.
    co_await EndOfFrame();
    co_await EndOfFrame();
    SceneLoadStarted.Dispatch();
  }
  // A load that has already finished is not awaited.
  if (!load->IsDone()) co_await load;

  if (load->failed) co_return InvokeDone(TaskEnding::Exception);
  LogDebug(kLog, "requested scene {} was loaded; loading took {} seconds and {} frames", sceneName_,
           watch.RealSeconds(), watch.Frames());
}

void SceneLoaderTask::InvokeDone(TaskEnding ending) {
  // On any ending, or the next request for this scene would pass for a duplicate.
  if (sceneManager_ && sceneManager_->pendingLoad_.get() == this) {
    LogDebug(kLog, "resetting pending load from {} to null", Name());
    sceneManager_->pendingLoad_ = nullptr;
  }
  ControllerTask::InvokeDone(ending);
}

}  // namespace nuvo
