#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace nuvo {

struct EngineOptions {
  /// Tried before the built-in content, the first first.
  std::vector<std::filesystem::path> extraContent;
  /// Without one, every run differs.
  std::optional<uint32_t> seed;
  /// Real time and the calendar pass only by frames.
  bool virtualClock = false;
};

/// One run of the game: the world and every Service live as long as it does. There is one at a time.
class Engine {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Engine(const EngineOptions& options = {});
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Destroys all nodes, with their hooks, then the services.
  ~Engine();

  /// Runs one frame, through every Phase.
  void Step(double realSeconds = kFrameSeconds);

  /// Each tells the components, if it is news.
  void SetFocused(bool focused);
  void SetPaused(bool paused);
  /// Sends focus loss, pause and quit, as closing the window does.
  void NotifyQuit();

 private:
  bool focused_ = true, paused_ = false, quit_ = false;
};

}  // namespace nuvo
