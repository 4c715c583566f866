#pragma once

#include <chrono>

union SDL_Event;

namespace nuvo {

class Application;
class Engine;
class Window;

/// The game's frames in its window: each takes the window's input to the engine, runs at the application's target
/// rate and shows what it draws. While the window is minimised the game is paused and no frame runs. The window and
/// the engine outlive it.
class WindowLoop {
 public:
  WindowLoop(Engine& engine, Window& window);

  /// Until the window is closed or the game asks to quit, then ends with Engine::NotifyQuit.
  void Run();
  /// Takes the events that have come, then runs one frame, or only waits a while for events when minimised. Runs
  /// nothing once the game has asked to quit.
  void Turn();

 private:
  using Clock = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void SetMinimised(bool minimised);
  void Idle();
  void RunFrame();

  Engine& engine_;
  Window& window_;
  Application& application_;
  bool minimised_ = false;
  Clock::time_point lastFrame_ = Clock::now();
  Clock::time_point nextFrame_ = lastFrame_;
};

}  // namespace nuvo
