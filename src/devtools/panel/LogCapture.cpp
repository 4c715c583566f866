/*
 * Passes engine log messages on through a signal, gathers text up to a bounded length and packs a
 * log into a mail link. Messages recognised as exceptions are dropped before dispatch, so
 * listeners never get them. The buffer and the link builder do not depend on the sink and take
 * whatever text they are given.
 */
#include "devtools/panel/LogCapture.h"

#include "engine/core/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Http.h"

namespace nuvo {
namespace {

constexpr size_t kMostCharacters = 15000, kKeptCharacters = 14000;

bool IsException(LogLevel level, std::string_view message) {
  return level == LogLevel::Error &&
         (message.starts_with("Exception in ") || message.starts_with("Unknown exception in "));
}

/// Where the first `count` characters of a UTF-8 text end.
size_t EndOfCharacters(std::string_view text, size_t count) {
  for (size_t at = 0; at < text.size(); ++at)
    if (StartsCharacter(text[at]) && count-- == 0) return at;
  return text.size();
}

}  // namespace

DebugPanelLogger::DebugPanelLogger()
    : sink_([this](LogLevel level, std::string_view message) {
        if (!IsException(level, message)) OnLogEvent.Dispatch(level, std::string(message));
      }) {}

void LogBuffer::Append(std::string_view message) {
  // Lengths count characters, not bytes, so a cut never splits a UTF-8 sequence. A text of 15001
  // characters falls to its first 14000, which leaves room before the next cut.
  if (EndOfCharacters(text_, kMostCharacters) < text_.size()) text_.resize(EndOfCharacters(text_, kKeptCharacters));
  text_.append(message) += '\n';
}

std::string MailReportUrl(std::string_view address, std::string_view log) {
  const std::string body = fmt::format(
      "Please Enter your message here \n\n\n\n________\n\n Please Do Not Modify This\n\nModel: {}\n\nOS: {}\n\n"
      "Device log: \n\n------------------{}\n\n------------------",
      Application::DeviceModel(), Application::OperatingSystem(), log);
  // Encoding keeps an & in the log from ending the body field early.
  return fmt::format("mailto:{}?subject={}&body={}", PercentEncode(address), PercentEncode("Nuvo - Device log"),
                     PercentEncode(body));
}

}  // namespace nuvo
