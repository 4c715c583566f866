/*
 * Runs a scene switch's cover as two coroutines on one clock each. OnActivate starts the out
 * routine, which moves the stage from Out to Limbo and keeps the node alive for the load.
 * OnLevelLoaded ends that routine, wherever it stands, and starts the in routine, which finishes
 * in Done and destroys the node. Subclasses draw from the stage and progress that the routines
 * leave behind.
 */
#include "presentation/scenes/SceneTransition.h"

#include "engine/scene/ComponentRegistry.h"
#include "kernel/log/Debugger.h"
#include "presentation/scenes/Stopwatch.h"

namespace nuvo {
namespace {

void Note(std::string_view message) { CoreLogger::LogInfo(LoggerModules::SceneManager, message); }

}  // namespace

NUVO_COMPONENT(SceneTransition, transitionOutMinimalDuration, transitionInMinimalDuration);

void SceneTransition::OnActivate() {
  Debugger::Assert(stage_ == Stage::Inactive, "Activated twice!");
  CoreLogger::LogDebug(LoggerModules::SceneManager, "{} activated!", Name());
  stage_ = Stage::Out;
  outRoutine_ = Run(TransitionOut());
}

Routine SceneTransition::TransitionOut() {
  Note("starting transition out...");
  StartTransitionOut.Dispatch();
  OnStartTransitionOut();
  // With a duration of 0 the loop is never entered, so the division below can't be by zero. With 2
  // seconds, progress is 0.25 after half a second.
  for (const Stopwatch watch; watch.GameSeconds() < transitionOutMinimalDuration;) {
    progress_ = watch.GameSeconds() / transitionOutMinimalDuration;
    co_await NextFrame();
  }
  Note("breaking from transition out - timeout...");

  stage_ = Stage::Limbo;
  Note("ending transition out...");
  EndTransitionOut.Dispatch();
  OnEndTransitionOut();
  Note("transition out ended");
  // The node has to outlive the old scene, since the in stage runs on it after the load.
  GetNode().SetParent(nullptr);
  GetNode().KeepAcrossScenes();
  co_await NextFrame();
  done_ = true;
}

void SceneTransition::OnLevelLoaded() {
  Note("Received Level Loaded event - stopping fade out if still running");
  // A load reported again during the in stage stops here, so the in routine can't be started
  // twice.
  if (stage_ != Stage::Out && stage_ != Stage::Limbo) return;
  outRoutine_.Stop();
  // The stopped routine may not have reached its own setting of the flag.
  done_ = true;
  stage_ = Stage::In;
  Run(TransitionIn());
}

Routine SceneTransition::TransitionIn() {
  Note("staring transition in...");
  StartTransitionIn.Dispatch();
  OnStartTransitionIn();
  Note("transition in started");
  for (const Stopwatch watch; watch.GameSeconds() < transitionInMinimalDuration;) {
    // Counts down: of 3 seconds, 0.75 gone leaves a progress of 0.75, and 2.25 gone leaves 0.25.
    progress_ = 1 - watch.GameSeconds() / transitionInMinimalDuration;
    co_await NextFrame();
  }

  progress_ = 0;
  stage_ = Stage::Done;
  Note("ending transition in...");
  EndTransitionIn.Dispatch();
  OnEndTransitionIn();
  Note("transition in ended");
  co_await NextFrame();
  GetNode().Destroy();
}

}  // namespace nuvo
