/*
 * Runs a loading scene. SceneLoader hides the nodes its base class finds, awaits the load actions
 * one at a time, waits out the minimum time and then starts the scene manager's loader for the
 * real scene. The hidden nodes come back when that loader ends, or when this component is
 * destroyed if that is sooner.
 */
#include "presentation/scenes/SceneLoader.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "kernel/application/GameApplication.h"
#include "kernel/facade/ISceneManager.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/scenes/Stopwatch.h"

namespace nuvo {
namespace {

using namespace CoreLogger;
constexpr int kLog = LoggerModules::SceneManager;

}  // namespace

NUVO_COMPONENT(ObjectHider, deactivateByName, deactivateByTag, deactivate, reactivate);
NUVO_COMPONENT(SceneLoader, realScene, sceneTransition, removals, cleanup, minimumTime, loadTimeout);

// A name gives at most one node, a tag every node found with it, and names without a node are left
// out. A node that matches both ways is listed twice, which merely repeats the SetActive call.
std::vector<Ref<Node>> ObjectHider::GetDeactivations() const {
  std::vector<Ref<Node>> nodes;
  for (const std::string& name : deactivateByName)
    if (const Ref<Node> node = Node::Find(name)) nodes.push_back(node);
  for (const std::string& tag : deactivateByTag)
    for (const Ref<Node>& node : Node::FindAllWithTag(tag)) nodes.push_back(node);
  return nodes;
}

void ObjectHider::Deactivate() {
  if (!deactivate) return;
  // The list is kept rather than looked up again, so that Reactivate touches exactly the nodes
  // hidden here.
  deactivations_ = GetDeactivations();
  for (const Ref<Node>& node : deactivations_) {
    LogInfo(kLog, "SceneLoader deactivating {}", node->name);
    node->SetActive(false);
  }
}

void ObjectHider::Reactivate() {
  if (!reactivate) return;
  for (const Ref<Node>& node : deactivations_) {
    // The node may have been destroyed along with its scene in the meantime.
    if (!node) continue;
    LogInfo(kLog, "SceneLoader reactivating {}", node->name);
    node->SetActive(true);
  }
}

Routine SceneLoader::Load() {
  // SceneLoader overrides Start, so it must call Deactivate itself. With reactivate forced on,
  // OnDestroy shows the nodes again even if the load never reports an ending.
  reactivate = true;
  Deactivate();

  const Stopwatch watch;
  const auto actions = GetNode().GetAllInChildren<ISceneLoadAction>();
  // The extra step is the load itself. With 3 actions there are 4 steps: progress reaches 0.25,
  // 0.5 and 0.75 as the actions end, and a load that is half done gives (0.5 + 3) / 4 = 0.875.
  const int steps = int(actions.size()) + 1;
  LogDebug(kLog, "SceneLoader beginning {} actions...", actions.size());
  for (int done = 0; const Ref<ISceneLoadAction>& action : actions) {
    const Stopwatch actionWatch;
    // Copied first, so that the log line after the wait does not depend on the action's component
    // still being there.
    const std::string name = action.As<Component>()->Name();
    // On the application, so that an action that fails ends only itself.
    const RoutineHandle running = GameApplication::Instance()->GetRoutineFactory().StartRoutine(action->Action());
    if (running.IsRunning()) co_await running;
    LogInfo(kLog, "performed load action {} in {} seconds and {} frames", name, actionWatch.RealSeconds(),
            actionWatch.Frames());
    progress_ = float(++done) / float(steps);
    LogInfo(kLog, "progress is {} ({}/{})", progress_, done, steps);
  }
  LogDebug(kLog, "beginning to proxy-load scene {}, actions took {} seconds real time, {} seconds game time, {} frames",
           realScene, watch.RealSeconds(), watch.GameSeconds(), watch.Frames());
  co_await LoadRealScene(steps);
}

Routine SceneLoader::LoadRealScene(int steps) {
  // The report below gets a copy, so the times it logs include the minimum wait.
  const Stopwatch watch;
  while (watch.RealSeconds() < minimumTime) co_await NextFrame();

  const TaskPtr loader = GameApplication::Instance()->GetSceneManager().GetAdditiveLoader(
      realScene, sceneTransition, cleanup ? removals : std::vector<Ref<Node>>());
  LogDebug(kLog, "starting additive loader {}", loader->Name());
  // The new scene usually destroys this loader before the task ends.
  const auto report = [self = Ref(this), scene = realScene, watch](TaskEnding ending) {
    IsOk(ending) ? LogDebug(kLog, "done proxy-loading of scene {}: took {} seconds real-time, {} game time, {} frames",
                            scene, watch.RealSeconds(), watch.GameSeconds(), watch.Frames())
                 : LogError(kLog, "failed to load scene {}!", scene);
    if (!self) return;
    self->progress_ = 1;
    self->Reactivate();
  };
  loader->Start(report, loadTimeout);
  // This loop only follows the progress; how the task ended arrives through the report.
  while (!loader->IsDone()) {
    progress_ = (loader->Progress() + float(steps - 1)) / float(steps);
    LogDebug(kLog, "progress is {} ({}/{}); loading progress is {}; yielding...", progress_, steps - 1, steps,
             loader->Progress());
    co_await NextFrame();
  }
}

}  // namespace nuvo
