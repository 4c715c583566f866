#include "app/start/StartCommand.h"

#include "data/settings/GameStateModel.h"
#include "engine/flow/Context.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {

void StartCommand::Execute() {
  CoreLogger::LogDebug("StartCommand", "Execute");
  gameStateModel->StartGame();
}

}  // namespace nuvo
