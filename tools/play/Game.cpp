#include "tools/play/Game.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "app/Launch.h"
#include "engine/core/Frame.h"
#include "engine/core/Screen.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"
#include "engine/render/Graphics.h"

namespace nuvo::play {

namespace {

/// The real time that a server gets for each frame in which the game waits for it.
constexpr std::chrono::milliseconds kServerTimePerFrame{2};

}  // namespace

Game::Game(GameOptions options)
    : options_(std::move(options)),
      profile_(options_.dataFolder.empty() ? freshFolder_.Path() : options_.dataFolder),
      sink_([this](LogLevel level, std::string_view message) { OnLog(level, message); }) {
  Start();
}

void Game::Start() {
  // Each start rolls other dice, as it does for a player.
  engine_.emplace(EngineOptions{
      .extraContent = ExtraContent(options_.contentFolder), .seed = options_.seed + starts_++, .virtualClock = true});
  // The picture that a window of that size would show, so that a narrow one is played as the window plays it.
  Screen::Resize(Screen::PictureIn(options_.size));
  if (options_.drawEveryFrame) Frame::Every(Phase::Draw, DrawFrameOffscreen);
  LaunchGame(ToLanguageCode(options_.language));
}

void Game::RunFrames(int count) {
  for (; count > 0 && !HasQuit(); --count) {
    const auto began = std::chrono::steady_clock::now();
    engine_->Step();
    frameTimes.Add(std::chrono::steady_clock::now() - began);
    if (HasQuit()) engine_->NotifyQuit();
    ThrowIfErrorLogged();
    WaitForHttp(kServerTimePerFrame);
  }
}

int Game::FramesIn(double seconds) {
  if (seconds < 0 || seconds > 1e7) throw std::runtime_error("that is no length of time");
  return static_cast<int>(std::lround(seconds / Engine::kFrameSeconds));
}

bool Game::HasQuit() const { return !engine_ || Service<Application>().QuitRequested(); }

void Game::Quit() {
  engine_->NotifyQuit();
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
