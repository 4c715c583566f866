#pragma once

#include "data/sync/ISyncService.h"
#include "engine/core/Log.h"
#include "engine/flow/Command.h"

namespace nuvo {

/// For a signal that carries the level reached.
class ReportMaxProgressCommand : public Command {
 public:
  void Execute() override {
    Log::Info("ReportMaxProgressCommand.Execute : reporting max progress for new level reached - {}", *levelReached);
    syncService->ReportMaxProgress(*levelReached);
  }

 private:
  Inject<int> levelReached{this};
  Inject<ISyncService> syncService{this};
};

}  // namespace nuvo
