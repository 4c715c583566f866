/*
 * Passes engine callbacks on as log lines and signals, and works out what two of them lack: the
 * length of a pause and the index of the loaded scene.
 */
#include "kernel/application/ApplicationEvents.h"

#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scenes.h"
#include "kernel/log/CoreLogger.h"
#include "util/SequenceFunctions.h"

namespace nuvo {

using CoreLogger::LogInfo;

void ApplicaitonEvents::OnFocus(bool focused) {
  LogInfo(LoggerModules::GameApplication, "Game {} focus at time: {}", focused ? "gained" : "lost", Time::Real());
  (focused ? gainedFocus_ : lostFocus_).Dispatch();
}

void ApplicaitonEvents::OnPause(bool paused) {
  const float now = Time::Real();
  if (paused) {
    LogInfo(LoggerModules::GameApplication, "Game Paused at time {}", now);
    pauseStart_ = now;
    return paused_.Dispatch();
  }
  // A pause at 12 and a resume at 20 give 8. The start is cleared as it is read.
  const float seconds = now - std::exchange(pauseStart_, 0);
  LogInfo(LoggerModules::GameApplication, "Game Resumed at time {}, after {} seconds", now, seconds);
  resumed_.Dispatch(seconds);
}

void ApplicaitonEvents::OnQuit() {
  LogInfo(LoggerModules::GameApplication, "application quit!");
  quit_.Dispatch();
}

void ApplicaitonEvents::OnLevelLoaded() {
  const std::string current = "Scenes/" + Scenes::Current();
  // The index is a position in the scene listing, so adding a scene that sorts earlier shifts it.
  levelLoaded_.Dispatch(EnumerableExtensions::FirstIndex(Resources::List("Scenes", ".jsonc"),
                                                         [&](const std::string& scene) { return scene == current; }));
}

}  // namespace nuvo
