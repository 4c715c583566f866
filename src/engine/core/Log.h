#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace nuvo {

enum class LogLevel { Info, Warning, Error };

/// The engine log. Warnings and errors reach standard error; everything does with NUVO_LOG=info in the environment.
/// An error is a defect: it fails a play script that did not allow it.
namespace Log {

class Text;
template <class... Args>
Text Format(fmt::format_string<Args...> format, Args&&... args);
Text StackTrace();

/// A text formatted by the log's rule (see Format): safe as it stands, so a line that takes it as an argument keeps
/// its look, line breaks and all. Nothing else makes one.
class Text {
 public:
  Text() = default;
  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }
  Text& operator+=(const Text& more) {
    text_ += more.text_;
    return *this;
  }

 private:
  template <class... Args>
  friend Text Format(fmt::format_string<Args...> format, Args&&... args);
  friend Text StackTrace();
  explicit Text(std::string text) : text_(std::move(text)) {}
  std::string text_;
};

/// How a log line's argument is written; a part of Format, apart only for its template.
struct Formatting {
  template <class T>
  static constexpr bool kAsItStands = (std::is_arithmetic_v<T> && !std::is_same_v<T, char>) || std::is_same_v<T, Text>;

  /// Outside text: known secrets masked before the format's cut, then made printable.
  static std::string Outside(std::string_view text, std::string_view style);
  /// Anything else, as its own formatter writes it, made printable.
  template <class T>
  static std::string Other(const T& value, std::string_view style) {
    return Printable(fmt::format(fmt::runtime(fmt::format("{{:{}}}", style)), value));
  }
  static std::string Printable(std::string_view text);

  template <class T>
  struct Argument {
    const T& value;
  };
  template <class T>
  static decltype(auto) Of(const T& value) {
    if constexpr (kAsItStands<T>)
      return value;
    else
      return Argument<T>{value};
  }
};

/// The one rule of every log line, and of all other text from outside that reaches a terminal: the format is the
/// game's own and keeps its look; every argument is outside text, with known secrets masked (before any cut the format
/// makes) and made printable, so that it can neither begin a line of its own, nor steer a terminal, nor turn the rest
/// of a line around. Made printable, a control character below U+0020 or U+007F is written as \n, \r, \t or \xNN;
/// one from U+0080 to U+009F, a line or paragraph separator or a bidirectional mark, embedding, override or isolate as
/// \uNNNN; each byte that is no part of valid UTF-8 as \xNN; every other character stays as it is. Numbers and Texts
/// are written as they stand. A width or precision is written in the field itself, never as a nested {}.
template <class... Args>
Text Format(fmt::format_string<Args...> format, Args&&... args) {
  return Text(fmt::vformat(fmt::string_view(format), fmt::make_format_args(Formatting::Of(args)...)));
}

/// The text as it stands: the game's own, or made by Format.
void Write(LogLevel level, std::string_view message);
/// Messages below this level are dropped, for sinks too.
void SetFilter(LogLevel lowest);
/// Whether messages are printed; sinks hear them either way.
void SetPrinting(bool printing);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, Format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, Format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, Format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as an error.
void CurrentException(std::string_view place);

/// From now on this text is written "***" in every message, before it is printed or a sink hears it: for a secret
/// that may come back quoted anywhere, in an error or in data. A text shorter than six bytes is not taken.
void HideSecret(std::string_view secret);
/// The text with those secrets written "***", in every form that a JSON text may write them (any character as \uXXXX,
/// "/" as \/): for text that is cut short before it reaches a log line, since a cut secret can no longer be found.
std::string WithoutSecrets(std::string_view text);

/// The calling thread's stack, a frame a line: for a caught exception, where it was caught, since C++ keeps no stack
/// with an exception. Frames outside exported symbols show as addresses in their file.
Text StackTrace();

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

template <class T>
struct fmt::formatter<nuvo::Log::Formatting::Argument<T>> {
  std::string_view style;

  constexpr auto parse(fmt::format_parse_context& context) {
    auto end = context.begin();
    while (end != context.end() && *end != '}') ++end;
    style = std::string_view(context.begin(), end);
    return end;
  }
  auto format(const nuvo::Log::Formatting::Argument<T>& argument, fmt::format_context& context) const {
    using nuvo::Log::Formatting;
    if constexpr (std::is_convertible_v<const T&, std::string_view>)
      return fmt::format_to(context.out(), "{}", Formatting::Outside(argument.value, style));
    else
      return fmt::format_to(context.out(), "{}", Formatting::Other(argument.value, style));
  }
};

template <>
struct fmt::formatter<nuvo::Log::Text> : fmt::formatter<std::string_view> {
  auto format(const nuvo::Log::Text& text, fmt::format_context& context) const {
    return fmt::formatter<std::string_view>::format(text.str(), context);
  }
};
