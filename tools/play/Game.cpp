#include "tools/play/Game.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "app/Launch.h"
#include "engine/core/Frame.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/render/FillCount.h"
#include "engine/render/Graphics.h"
#include "util/ValueText.h"

namespace nuvo::play {

namespace {

/// The real time that a server gets for each second of the game's in which the game waits for it: 2 ms a frame at
/// 60 frames a second, and as much for a second of longer frames.
constexpr double kServerShareOfTime = 0.12;

}  // namespace

FrameSteps ParseFrameSteps(std::string_view text, uint32_t seed) {
  if (text == "irregular") return FrameSteps::Irregular(seed);
  const std::optional<double> seconds = ParseNumber<double>(text);
  if (!seconds || !(*seconds > 0 && *seconds <= FrameSteps::kLongest))
    throw std::runtime_error(fmt::format("a frame step is \"irregular\" or seconds above 0 and at most {}, not \"{}\"",
                                         FrameSteps::kLongest, text));
  return FrameSteps(*seconds);
}

Game::Game(GameOptions options)
    : options_(std::move(options)),
      steps_(options_.frameStep.empty() ? FrameSteps(Engine::kFrameSeconds)
                                        : ParseFrameSteps(options_.frameStep, options_.seed)),
      profile_(options_.dataFolder.empty() ? freshFolder_.Path() : options_.dataFolder),
      sink_([this](LogLevel level, std::string_view message) { OnLog(level, message); }) {
  if (options_.window) {
    // In the order of the game's own start; they stay open across restarts, as they would for the player.
    window_.emplace(WindowOptions{.title = "Nuvo", .size = options_.size});
    speakers_.emplace();
    controls_ = WindowControls(*window_);
  } else {
    controls_ = EngineControls();
  }
  Start();
}

void Game::Start() {
  // Each start rolls other dice, as it does for a player.
  engine_.emplace(EngineOptions{.extraContent = ExtraContent(options_.contentFolder),
                                .seed = options_.seed + starts_++,
                                .virtualClock = !window_});
  if (window_) {
    loop_.emplace(*engine_, *window_);
  } else {
    // The picture that a window of that size would show, so that a narrow one is played as the window plays it.
    Screen::Resize(Screen::PictureIn(options_.size));
    if (options_.drawEveryFrame) {
      Frame::Every(Phase::Draw, DrawFrameOffscreen);
    } else if (options_.countPixels) {
      Frame::Every(Phase::Draw, [] {
        if (fill::IsCounting()) DrawFrameOffscreen();
      });
    }
  }
  LaunchGame(ToLanguageCode(options_.language));
}

void Game::RunFrames(int count) {
  for (; count > 0 && !HasQuit(); --count) RunFrame();
}

double Game::RunFrame() {
  if (HasQuit()) return 0;
  const double step = window_ ? 0 : steps_.Take();
  const auto began = std::chrono::steady_clock::now();
  if (loop_) {
    loop_->Turn();
  } else {
    engine_->Step(step);
  }
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  frameTimes.Add(took);
  if (HasQuit()) engine_->NotifyQuit();
  ThrowIfErrorLogged();
  if (window_) {
    // The next frame is taken to be as long as this one, so that a wait ends at the frame nearest its end.
    steps_ = FrameSteps(took.count());
    return took.count();
  }
  WaitForHttp(std::chrono::milliseconds(std::lround(step * kServerShareOfTime * 1000)));
  return step;
}

void Game::RunSeconds(double seconds, int leastFrames) {
  if (seconds < 0 || seconds > 1e7) throw std::runtime_error("that is no length of time");
  double elapsed = 0;
  for (int frame = 0; (frame < leastFrames || !Reaches(elapsed, seconds)) && !HasQuit(); ++frame) elapsed += RunFrame();
}

bool Game::HasQuit() const { return !engine_ || Service<Application>().QuitRequested(); }

void Game::Quit() {
  engine_->NotifyQuit();
  loop_.reset();
  engine_.reset();
  ThrowIfErrorLogged();
}

void Game::Restart() {
  Quit();
  Start();
}

void Game::ThrowIfErrorLogged() const {
  if (firstError_) throw std::runtime_error("the game logged an error: " + *firstError_);
}

void Game::OnLog(LogLevel level, std::string_view message) {
  if (level != LogLevel::Error || firstError_) return;
  const auto matches = [&](const std::string& text) { return message.find(text) != message.npos; };
  if (std::ranges::none_of(allowed_, matches)) firstError_ = message;
}

}  // namespace nuvo::play
