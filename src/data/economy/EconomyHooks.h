#pragma once

#include "engine/flow/Command.h"

namespace nuvo {

/// Places to report the flow of currency and the end of a timer. The game reports neither.
class CurrencyIncreasingCommand : public Command {
  void Execute() override {}
};

class CurrencyDecreasingCommand : public Command {
  void Execute() override {}
};

class OnTimerLoopCompleteCommand : public Command {
  void Execute() override {}
};

}  // namespace nuvo
