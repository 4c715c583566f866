#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/FrameSteps.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace nuvo {

/// A test with an engine of its own, on a virtual clock. It fails if an error is logged that it did not take.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(std::vector<std::filesystem::path> extraContent = {})
      : options_{.extraContent = std::move(extraContent), .seed = 1, .virtualClock = true}, engine(options_) {
    Log::SetPrinting(false);
  }

  ~EngineTest() override {
    for (const std::string& error : errors_) ADD_FAILURE() << "Logged: " << error;
  }

  void RunFrames(int count = 1) {
    for (int frame = 0; frame < count; ++frame) RunFrame();
  }

  /// The seconds that the frame covered.
  double RunFrame() {
    const double step = steps.Take();
    engine.Step(step);
    return step;
  }

  /// Frames until their steps add up to that, to the nearest frame.
  void RunSeconds(double seconds) {
    for (double elapsed = 0; !steps.Reaches(elapsed, seconds);) elapsed += RunFrame();
  }

  /// False if the condition is still false after that much game time.
  bool RunUntil(const std::function<bool()>& condition, double seconds = 60) {
    for (; seconds > 0 && !condition();) seconds -= RunFrame();
    return condition();
  }

  /// Quits and runs again, as the player's next start. That finds the same data only while a Profile lives.
  void RestartEngine() {
    engine.NotifyQuit();
    engine.~Engine();
    std::construct_at(&engine, options_);
  }

  /// A tree from a template's text.
  static Ref<Node> Build(std::string_view text, Node* parent = nullptr) {
    return Template("test", ParseJson(text)).Instantiate(parent);
  }

  /// How many errors with that text in them were logged; they no longer fail the test.
  int TakeErrors(std::string_view text = "") {
    return int(std::erase_if(errors_, [&](const std::string& error) { return error.find(text) != error.npos; }));
  }

  /// Every message so far, of any level.
  std::vector<std::string> logged;

 private:
  std::vector<std::string> errors_;
  EngineOptions options_;
  LogSink sink_{[this](LogLevel level, std::string_view message) {
    logged.emplace_back(message);
    if (level == LogLevel::Error) errors_.emplace_back(message);
  }};

 protected:
  Engine engine;
  /// What each frame covers; a test may make them a slow machine's.
  FrameSteps steps{Engine::kFrameSeconds};
};

}  // namespace nuvo
