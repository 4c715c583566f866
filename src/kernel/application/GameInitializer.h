#pragma once

#include <string>

#include "engine/flow/Signal.h"
#include "engine/scene/Component.h"

namespace nuvo {

class GameApplication;

/// A component on the initializer's node or below, whose work must succeed before the kernel starts.
class IApplicationPreInit {
 public:
  virtual ~IApplicationPreInit() = default;
  virtual void Init() = 0;
  /// Raised once, with whether it succeeded.
  virtual Signal<bool>& Done() = 0;
};

/// The entry of the program, in the first scene: initialises the application, behind the splash screen on its node or
/// below if there is one, and then asks for the opening scene.
class GameInitializer : public Component {
 public:
  std::string openingScene = "MainMenu";
  /// If the first scene is still there after that many engine seconds, start-up is given up; the time in which a
  /// dialog waits for the player does not count. 0 waits for ever.
  float startUpLimit = 45;

  void OnCreate() override;

 private:
  void RunPreInitializers();
  void InitializeKernel();
  void SwitchToOpeningScene();
  Routine WatchStartUp();
  bool AsksThePlayer() const;
  void GiveUp() const;

  Ref<GameApplication> application_;
  size_t preInitializersRunning_ = 0;
  bool preInitializersSucceeded_ = true;
  /// What start-up is waiting for, in words for the player.
  std::string awaited_;
};

}  // namespace nuvo
