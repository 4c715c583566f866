#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Speakers.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Window.h"
#include "engine/platform/WindowLoop.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameSteps.h"
#include "tools/play/Controls.h"
#include "tools/play/FrameTimes.h"

namespace nuvo::play {

struct GameOptions {
  IVec2 size{1366, 768};
  std::filesystem::path dataFolder;  ///< Empty for a fresh temporary one.
  std::filesystem::path contentFolder;
  uint32_t seed = 1;
  std::string language = "en_US";
  bool drawEveryFrame = false;
  /// "irregular", seconds, or empty for Engine::kFrameSeconds.
  std::string frameStep;
  bool countPixels = false;  ///< From the first `frames` on, draws and counts the pixels shaded.
  /// A real window, with its sound, on the real clock, which takes the input as its events: the game as it is played.
  bool window = false;
};

/// "irregular" or seconds above 0 and at most FrameSteps::kLongest, with the seed for irregular ones. Throws
/// std::runtime_error for anything else.
FrameSteps ParseFrameSteps(std::string_view text, uint32_t seed);

/// The whole game, with no window and on a virtual clock unless GameOptions::window. Nothing happens in it until
/// frames are run.
class Game {
 public:
  explicit Game(GameOptions options);

  /// Throws for a logged error that was not allowed. Once the game has quit, no frame runs.
  void RunFrames(int count = 1);
  /// Runs one frame; the seconds that it covered, 0 once the game has quit. In a window they are real seconds, and a
  /// minimised window's wait for events counts as one.
  double RunFrame();
  /// Frames until their steps add up to `seconds`, to the nearest frame, and at least `leastFrames`.
  void RunSeconds(double seconds, int leastFrames = 0);
  /// The step of the frame that runs next; in a window, as long as the last one was.
  double NextStep() const { return steps_.Next(); }
  bool Reaches(double elapsed, double seconds) const { return steps_.Reaches(elapsed, seconds); }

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
  /// Where the input goes.
  Controls& Input() { return *controls_; }

  FrameTimes frameTimes;

 private:
  void Start();
  void OnLog(LogLevel level, std::string_view message);

  GameOptions options_;
  FrameSteps steps_;
  TemporaryFolder freshFolder_;
  Profile profile_;
  std::vector<std::string> allowed_;
  std::optional<std::string> firstError_;
  LogSink sink_;
  uint32_t starts_ = 0;
  std::optional<Window> window_;
  std::optional<Speakers> speakers_;
  std::unique_ptr<Controls> controls_;
  std::optional<Engine> engine_;
  std::optional<WindowLoop> loop_;
};

}  // namespace nuvo::play
