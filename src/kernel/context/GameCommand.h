#pragma once

#include <string>

#include "engine/core/TypeName.h"
#include "engine/flow/Command.h"
#include "kernel/log/EngineLogger.h"

namespace nuvo {

/// The base of commands that log under their class's name.
class GameCommand : public Command {
 protected:
  const std::string& Tag() const { return TypeName(typeid(*this)); }

  Inject<EngineLogger> logger{this};
};

}  // namespace nuvo
