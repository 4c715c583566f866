#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace nuvo {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Warnings and errors reach standard error; everything does with NUVO_LOG=info in the environment.
/// An error is a defect: it fails a play script that did not allow it.
namespace Log {

void Write(LogLevel level, std::string_view message);
/// Messages below this level are dropped, for sinks too.
void SetFilter(LogLevel lowest);
/// Whether messages are printed; sinks hear them either way.
void SetPrinting(bool printing);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Logs the exception being handled as an error.
void CurrentException(std::string_view place);

/// From now on this text is written "***" in every message, before it is printed or a sink hears it: for a secret
/// that may come back quoted anywhere, in an error or in data. A text shorter than six bytes is not taken.
void HideSecret(std::string_view secret);
/// The text with those secrets written "***": for text that is cut short before it is logged, since a cut secret can
/// no longer be found.
std::string WithoutSecrets(std::string_view text);

/// The calling thread's stack, a frame a line: for a caught exception, where it was caught, since C++ keeps no stack
/// with an exception. Frames outside exported symbols show as addresses in their file.
std::string StackTrace();

/// Text from outside, with its control characters written as \n, \r, \t or \xNN, so that it cannot begin a line of
/// its own or steer a terminal.
std::string Printable(std::string_view text);

}  // namespace Log

/// Hears every log message for as long as it lives.
class LogSink {
 public:
  using Handler = std::function<void(LogLevel, std::string_view message)>;

  explicit LogSink(Handler handler);
  LogSink(const LogSink&) = delete;
  LogSink& operator=(const LogSink&) = delete;
  ~LogSink();

 private:
  Handler handler_;
};

/// Runs a callback. An exception that leaves it is logged and ends only that; the answer is then false.
template <class Callback>
bool Guarded(std::string_view place, Callback&& callback) {
  try {
    callback();
    return true;
  } catch (...) {
    Log::CurrentException(place);
    return false;
  }
}

}  // namespace nuvo
