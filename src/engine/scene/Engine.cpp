/*
 * Sets up one run of the game, steps it frame by frame and takes it down again. Changes of focus
 * and pause reach the components by broadcast, and only when the state differs from the last one.
 */
#include "engine/scene/Engine.h"

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"

namespace nuvo {

Engine::Engine(const EngineOptions& options) {
  if (options.virtualClock) Time::UseVirtualClock();
  if (options.seed) Random::Seed(*options.seed);
  std::vector folders = options.extraContent;
  // Last, because the first folder that has a file wins.
  folders.push_back(Resources::DefaultFolder());
  Resources::SetFolders(std::move(folders));
  World::Get();
}

Engine::~Engine() {
  // The nodes go before the services, which their OnDestroy hooks may still use.
  World::Get().Clear();
  Frame::ReleaseKept();
  EndServices();
  Log::SetFilter(LogLevel::Info);
}

void Engine::Step(double realSeconds) {
  Time::BeginFrame(realSeconds);
  Frame::RunPhases();
  Frame::ReleaseKept();
}

void Engine::SetFocused(bool focused) {
  if (std::exchange(focused_, focused) == focused) return;
  Log::Info("The game {} the focus", focused ? "has" : "lost");
  World::Get().Broadcast([&](Component& component) { component.OnApplicationFocus(focused); });
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  Log::Info("The game is {}", paused ? "paused" : "running again");
  World::Get().Broadcast([&](Component& component) { component.OnApplicationPause(paused); });
}

void Engine::NotifyQuit() {
  if (std::exchange(quit_, true)) return;
  // Through the setters, so components already told of the loss or pause don't hear it twice.
  SetFocused(false);
  SetPaused(true);
  World::Get().Broadcast(&Component::OnApplicationQuit);
}

}  // namespace nuvo
