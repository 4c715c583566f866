#pragma once

#include "engine/flow/Command.h"

namespace nuvo {

class GameData;
class GameRecordStateModel;
class IRateUsService;
struct RateUsCloseSignal;

/// Asks the SDK for the platform's review sheet, unless the player has had enough of being asked.
class GameShowRateUsCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<IRateUsService> rateUsService{this};
  Inject<RateUsCloseSignal> rateUsClose{this};
  Inject<GameRecordStateModel> record{this};
  Inject<GameData> gameData{this};
};

}  // namespace nuvo
