#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Engine.h"
#include "tools/play/FrameTimes.h"

namespace nuvo::play {

struct GameOptions {
  IVec2 size{1366, 768};
  std::filesystem::path dataFolder;  ///< Empty for a fresh temporary one.
  std::filesystem::path contentFolder;
  uint32_t seed = 1;
  std::string language = "en_US";
  bool drawEveryFrame = false;
  bool countPixels = false;  ///< From the first `frames` on, draws and counts the pixels shaded.
};

/// The whole game with no window, on a virtual clock. Nothing happens in it until frames are run.
class Game {
 public:
  explicit Game(GameOptions options);

  /// Throws for a logged error that was not allowed. Once the game has quit, no frame runs.
  void RunFrames(int count = 1);
  void RunSeconds(double seconds) { RunFrames(FramesIn(seconds)); }
  static int FramesIn(double seconds);

  bool HasQuit() const;
  /// Ends the game as closing its window does.
  void Quit();
  /// Quits and starts again on the same data.
  void Restart();

  /// From now on, logged errors that contain `text` are expected.
  void Allow(std::string text) { allowed_.push_back(std::move(text)); }
  void ThrowIfErrorLogged() const;

  const GameOptions& Options() const { return options_; }
  const std::filesystem::path& DataFolder() const { return profile_.Data(); }

  FrameTimes frameTimes;

 private:
  void Start();
  void OnLog(LogLevel level, std::string_view message);

  GameOptions options_;
  TemporaryFolder freshFolder_;
  Profile profile_;
  std::vector<std::string> allowed_;
  std::optional<std::string> firstError_;
  LogSink sink_;
  uint32_t starts_ = 0;
  std::optional<Engine> engine_;
};

}  // namespace nuvo::play
