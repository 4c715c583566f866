/*
 * Runs the game's main loop. Turn hands the waiting events to Handle, then runs a frame or, while
 * minimised, idles. RunFrame sizes the screen, steps the engine by the time since the last frame
 * and sleeps until the next is due; drawing and showing the picture is left to the callback that
 * the constructor registers for the draw phase.
 */
#include "engine/platform/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/audio/Speakers.h"
#include "engine/core/Frame.h"
#include "engine/core/Screen.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Application.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowInput.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Engine.h"

namespace nuvo {

namespace {

using Duration = std::chrono::duration<double>;

}  // namespace

WindowLoop::WindowLoop(Engine& engine, Window& window)
    : engine_(engine), window_(window), application_(Service<Application>()) {
  Frame::Every(Phase::Draw, [&window] {
    DrawFrameToWindow(window.PixelSize());
    window.Present();
  });
}

void WindowLoop::Run() {
  while (!application_.QuitRequested()) Turn();
  engine_.NotifyQuit();
}

void WindowLoop::Turn() {
  // Quitting is checked before polling, so events behind the one that quits stay on the queue.
  for (SDL_Event event; !application_.QuitRequested() && SDL_PollEvent(&event);) Handle(event);
  if (application_.QuitRequested()) return;
  minimised_ ? Idle() : RunFrame();
}

void WindowLoop::Handle(const SDL_Event& event) {
  FeedInput(event, window_);
  if (event.type == SDL_QUIT) application_.Quit();
  if (event.type != SDL_WINDOWEVENT) return;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return window_.MeasureSize();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return engine_.SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // A key let go while another window has the focus may send no release here.
      InputFeed::CancelAll();
      return engine_.SetFocused(false);
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return SetMinimised(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return SetMinimised(false);
  }
}

void WindowLoop::SetMinimised(bool minimised) {
  minimised_ = minimised;
  engine_.SetPaused(minimised);
  Speakers::SetPaused(minimised);
}

void WindowLoop::Idle() {
  // Given null, SDL leaves the event on the queue for the next Turn. The limit of 500 ms lets Run
  // look at QuitRequested even if no event comes.
  SDL_WaitEventTimeout(nullptr, 500);
  // Otherwise the first frame after the window returns would step the engine by all the time spent
  // minimised.
  lastFrame_ = Clock::now();
}

void WindowLoop::RunFrame() {
  const Clock::time_point now = Clock::now();
  Screen::Resize(window_.PictureSize());
  engine_.Step(Duration(now - std::exchange(lastFrame_, now)).count());
  window_.ShowBusyPointer(application_.showsBusyIndicator);

  // Counting from the last deadline keeps the rate exact; a late frame is not made up for.
  const int rate = application_.targetFrameRate;
  const Duration period(rate > 0 ? 1.0 / rate : Engine::kFrameSeconds);
  // At a rate of 50 the deadline moves on by 20 ms. If the frame took 35, that moment has passed,
  // so now becomes the deadline and there is no sleep.
  nextFrame_ = std::max(nextFrame_ + std::chrono::duration_cast<Clock::duration>(period), Clock::now());
  std::this_thread::sleep_until(nextFrame_);
}

}  // namespace nuvo
