#pragma once

#include <stdexcept>
#include <string>

#include "kernel/log/CoreLogger.h"

namespace nuvo::Debugger {

struct AssertionError : std::logic_error {
  using std::logic_error::logic_error;
};

/// Unless the condition holds, logs the message as an error and throws it.
inline void Assert(bool condition, const std::string& message) {
  if (condition) return;
  CoreLogger::LogError(message);
  throw AssertionError(message);
}

}  // namespace nuvo::Debugger
