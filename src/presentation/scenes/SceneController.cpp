/*
 * Takes a scene from its awakening to the point where it may be unloaded. OnCreate registers the
 * controller in the shared Controllers service, and Start runs Init, which waits for the entries
 * and then raises SceneStarted. PrepareToUnload raises SceneClosing and runs Terminate, which
 * waits for the exits and then sets the flag that SceneLoaderTask polls. In between, the
 * controller passes resource requests on to the libraries below it.
 */
#include "presentation/scenes/SceneController.h"

#include <algorithm>
#include <utility>

#include "engine/core/Service.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "kernel/application/GameApplication.h"
#include "kernel/context/LifecycleSignals.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/scenes/Stopwatch.h"

namespace nuvo {
namespace {

using namespace CoreLogger;
constexpr int kLog = LoggerModules::SceneManager;

// Shared by the controllers of all scenes. OnDestroy takes a controller out of active but leaves
// current alone: a Ref to a destroyed controller tests false, and Newest and Current rely on that.
struct Controllers {
  std::vector<Ref<SceneController>> active;
  Ref<SceneController> current;
};

/// The Ts on the node and below, then those that were added by hand.
template <class T>
std::vector<Ref<T>> Gather(Node& node, const std::vector<Ref<T>>& added) {
  // Duplicates stay in: an object that is on these nodes and was also added by hand is listed
  // twice.
  std::vector<Ref<T>> all = node.GetAllInChildren<T>();
  all.insert(all.end(), added.begin(), added.end());
  return all;
}

IBackButtonService& ApplicationBackButton() { return GameApplication::Instance()->GetBackButtonService(); }

}  // namespace

NUVO_COMPONENT(SceneController, handleBackButton, sceneName);
NUVO_COMPONENT(SceneSignalBridge);

Routine SceneExit::ExitSequence() {
  // If OnActivate already sets done_, the sequence ends without waiting a frame.
  OnActivate();
  while (!done_) co_await NextFrame();
}

Ref<SceneController> SceneController::Newest() { return Service<Controllers>().current; }

Ref<ISceneController> SceneController::Current() {
  if (const Ref<SceneController> current = Newest()) return current;
  // Null if no application is registered either, so callers must check.
  return GameApplication::IsRegistered() ? GameApplication::Instance().As<ISceneController>() : nullptr;
}

std::string SceneController::SceneName() const { return sceneName.empty() ? Scenes::Current() : sceneName; }

void SceneController::OnCreate() {
  StartDispatching();
  auto& [active, current] = Service<Controllers>();
  // Counted before this controller joins the list, or it would find itself. Both cases only warn;
  // the newcomer becomes current all the same.
  if (std::ranges::count(active, SceneName(), [](const auto& other) { return other->SceneName(); }) > 0) {
    LogWarning(kLog, "scene controller with name {} already active!", SceneName());
  } else if (!active.empty()) {
    LogWarning(kLog, "scene controller {} awakening while there are other active controllers!", SceneName());
  }
  active.emplace_back(this);
  LogDebug(kLog, "scene controller for scene {} awakening and setting itself current instead of {}", SceneName(),
           current ? current->SceneName() : "null");
  current = this;
}

void SceneController::OnDestroy() {
  LogDebug(kLog, "scene controller {} going down!", SceneName());
  std::erase(Service<Controllers>().active, this);
  TaskFactory::OnDestroy();
}

bool SceneController::AddEntry(ISceneEntry& entry) {
  // Init gathers its entries once, so one that came during the wait would never be awaited. The
  // false result tells the caller so.
  if (!inEntry_) pendingEntries_.emplace_back(entry);
  return !inEntry_;
}

bool SceneController::AddExit(ISceneExit& sceneExit) {
  pendingExits_.emplace_back(sceneExit);
  return true;
}

Routine SceneController::Init() {
  const Stopwatch watch;
  const auto entries = Gather(GetNode(), pendingEntries_);
  LogDebug(kLog, "scene {} Starting Init with {} scene entries", SceneName(), entries.size());
  // From here AddEntry refuses. An entry that is destroyed during the wait counts as done, but one
  // that lives and never finishes holds the scene for good, as there is no timeout.
  inEntry_ = true;
  while (std::ranges::any_of(entries, [](const auto& entry) { return entry && !entry->Done(); })) co_await NextFrame();
  inEntry_ = false;
  // Even a scene without entries waits this one frame, which lets components that start after the
  // controller, such as SceneSignalBridge, listen before SceneStarted is raised.
  co_await NextFrame();

  // The flag and the libraries are set before the signal, so its listeners already see ReadyToRun
  // and can find resources.
  readyToRun_ = true;
  resourceLibraries_ = GetNode().GetAllInChildren<IResourceLibrary>();
  pendingEntries_.clear();
  if (handleBackButton) SubscribeToBackButtonEvent();
  SceneStarted.Dispatch();
  LogDebug(kLog, "Init Done - took {} seconds, {} frames", watch.RealSeconds(), watch.Frames());
}

void SceneController::PrepareToUnload() {
  LogDebug(kLog, "scene {} received PrepareToUnload - calling Terminate", SceneName());
  // closing_ is set before the dispatch, so listeners see IsClosing as true, and a repeated call
  // does not raise the signal again.
  if (!std::exchange(closing_, true)) SceneClosing.Dispatch();
  Run(Terminate());
}

Routine SceneController::Terminate() {
  const Stopwatch watch;
  std::vector<RoutineMaker> sequences;
  for (const Ref<ISceneExit>& exit : Gather(GetNode(), pendingExits_))
    if (exit) sequences.push_back([exit] { return exit->ExitSequence(); });
  LogDebug(kLog, "scene {} Starting Terminate with {} exits", SceneName(), sequences.size());
  // Done before the exits run, so that a back press no longer reaches a scene that is closing.
  UnSubscribeFromBackButtonEvent();
  // The exits run together, so the wait is that of the slowest: exits of 1 and 3 seconds take 3,
  // not 4.
  co_await Owning(EnumerableAction::Parallelize(std::move(sequences)));

  readyToUnload_ = true;
  pendingExits_.clear();
  LogDebug(kLog, "Terminate Done in {} seconds, {} frames", watch.RealSeconds(), watch.Frames());
}

void SceneController::OnSceneClosing() {
  readyToUnload_ ? LogDebug(kLog, "scene {} received SceneClosing", SceneName())
                 : LogWarning(kLog, "scene {} received SceneClosing without being ready!", SceneName());
}

AnyResource SceneController::FindResource(ResourceKind kind, const std::string& name, bool) {
  for (IResourceLibrary* library : resourceLibraries_) {
    // The search that fills the list starts at the controller's own node and so finds the
    // controller too; without this check it would call itself forever. The first library with an
    // answer wins, and before Init has filled the list the result is empty.
    if (!library || library == this) continue;
    if (AnyResource resource = library->FindResource(kind, name, false)) return resource;
  }
  return {};
}

void SceneController::SubscribeToBackButtonEvent() {
  if (GameApplication::IsRegistered()) ApplicationBackButton().AddListener(this);
}

void SceneController::UnSubscribeFromBackButtonEvent() {
  // Init subscribes only after setting readyToRun_, so a scene that closes earlier has nothing to
  // remove.
  if (readyToRun_ && GameApplication::IsRegistered()) ApplicationBackButton().RemoveListener(this);
}

bool SceneController::HandleBackButtonPress() {
  ApplicationBackButton().DefaultBackButtonAction();
  return true;
}

void SceneSignalBridge::Start() {
  View::Start();
  // Needs a SceneController on the same node, as the result is used unchecked.
  SceneController& controller = *Get<SceneController>();
  controller.SceneStarted.Listen(this, [this, &controller] {
    if (IsRegistered()) startSceneSignal->Dispatch(controller.SceneName());
  });
}

}  // namespace nuvo
