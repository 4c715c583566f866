/*
 * Holds the short commands that BindingTables attaches to the lifecycle signals, each passing its
 * signal on to the application, the game's state or the log.
 */
#pragma once

#include <string>

#include "data/settings/GameStateModel.h"
#include "engine/core/Log.h"
#include "engine/flow/Command.h"
#include "kernel/application/GameApplication.h"

namespace nuvo {

class InitDoneCommand : public Command {
 public:
  void Execute() override { GameApplication::Instance()->SetServicesInitDone(true); }
};

class StartSceneCommand : public Command {
 public:
  void Execute() override { gameStateModel->StartScene(*sceneName); }

 private:
  // Injected by its type, as the model below is, because Execute takes no arguments.
  Inject<std::string> sceneName{this};
  Inject<GameStateModel> gameStateModel{this};
};

class OnApplicationPauseCommand : public Command {
 public:
  // Pausing is only logged here; no state changes.
  void Execute() override { Log::Info("OnApplicationPauseCommand -------------------->"); }
};

}  // namespace nuvo
