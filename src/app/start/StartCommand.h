#pragma once

#include "engine/flow/Command.h"

namespace nuvo {

class GameStateModel;

/// The last start command: makes the game's main controller, which lasts for the whole run, and binds its components.
class StartCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<Context> context{this};
  Inject<GameStateModel> gameStateModel{this};
};

}  // namespace nuvo
