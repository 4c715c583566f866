#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace nuvo {

/// The injected `logger` of commands, views and services: tagged lines in the engine log.
class EngineLogger {
 public:
  void Log(std::string_view message) const { nuvo::Log::Info("{}", message); }
  void Log(std::string_view tag, std::string_view message) const { nuvo::Log::Info("{}: {}", tag, message); }
  void LogWarning(std::string_view tag, std::string_view message) const { nuvo::Log::Warning("{}: {}", tag, message); }
  void LogError(std::string_view tag, std::string_view message) const { nuvo::Log::Error("{}: {}", tag, message); }
};

}  // namespace nuvo
