#pragma once

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/flow/Signal.h"

namespace nuvo {

/// Raises the engine log's messages, exceptions aside, for as long as it lives. The log goes on as before.
class DebugPanelLogger {
 public:
  DebugPanelLogger();

  Signal<LogLevel, std::string> OnLogEvent;

 private:
  LogSink sink_;
};

/// Captured log lines. When it has grown too long it keeps its beginning, which usually holds the cause, and goes on
/// with the newest lines.
class LogBuffer {
 public:
  void Append(std::string_view message);
  void Clear() { text_.clear(); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

/// The "mailto:" address of a report with the device's description and that log.
std::string MailReportUrl(std::string_view address, std::string_view log);

}  // namespace nuvo
