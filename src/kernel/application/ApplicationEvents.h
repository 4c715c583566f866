#pragma once

#include "engine/flow/Signal.h"

namespace nuvo {

/// What the engine tells the application.
class IApplicationEvents {
 public:
  virtual ~IApplicationEvents() = default;
  virtual Signal<>& GainedFocus() = 0;
  virtual Signal<>& LostFocus() = 0;
  virtual Signal<>& Paused() = 0;
  /// With the real seconds spent paused.
  virtual Signal<float>& Resumed() = 0;
  virtual Signal<>& Quit() = 0;
  /// With the scene's index among all scenes, by name. Scenes::Current has its name.
  virtual Signal<int>& LevelLoaded() = 0;
};

class ApplicaitonEvents : public IApplicationEvents {
 public:
  Signal<>& GainedFocus() override { return gainedFocus_; }
  Signal<>& LostFocus() override { return lostFocus_; }
  Signal<>& Paused() override { return paused_; }
  Signal<float>& Resumed() override { return resumed_; }
  Signal<>& Quit() override { return quit_; }
  Signal<int>& LevelLoaded() override { return levelLoaded_; }

  /// Each logs the moment and raises its event.
  void OnFocus(bool focused);
  void OnPause(bool paused);
  void OnQuit();
  void OnLevelLoaded();

 private:
  Signal<> gainedFocus_, lostFocus_, paused_, quit_;
  Signal<float> resumed_;
  Signal<int> levelLoaded_;
  float pauseStart_ = 0;
};

}  // namespace nuvo
