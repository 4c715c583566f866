#include "engine/core/Log.h"

#include <algorithm>
#include <boost/stacktrace.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

namespace nuvo {
namespace {

// The log outlives every engine, and the bake writes to it from many threads.
std::recursive_mutex mutex;
std::vector<const LogSink::Handler*> sinks;
LogLevel filter = LogLevel::Info;
bool printing = true;
bool inSink = false;
std::vector<std::string> secrets;

constexpr std::string_view kSecretMask = "***";
constexpr size_t kShortestSecret = 6;

struct Character {
  uint32_t code;
  size_t length;  ///< In bytes.
};

/// The character of UTF-8 text that starts at `at`; none where its bytes are no valid UTF-8: a stray continuation
/// byte, a sequence cut short, an overlong form, a surrogate or a code past U+10FFFF.
std::optional<Character> CharacterAt(std::string_view text, size_t at) {
  const auto lead = uint8_t(text[at]);
  if (lead < 0x80) return Character{lead, 1};
  const size_t length = lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) return std::nullopt;
  uint32_t code = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((uint8_t(text[at + i]) & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | (uint8_t(text[at + i]) & 0x3F);
  }
  constexpr uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) return std::nullopt;
  return Character{code, length};
}

/// Characters that could begin a line, steer a terminal or turn the rest of a line around: the C0 and C1 controls,
/// the line and paragraph separators, and the bidirectional marks, embeddings, overrides and isolates.
bool IsUnprintable(uint32_t code) {
  constexpr std::pair<uint32_t, uint32_t> kRanges[] = {{0x00, 0x1F},     {0x7F, 0x9F},     {0x061C, 0x061C},
                                                       {0x200E, 0x200F}, {0x2028, 0x202E}, {0x2066, 0x2069}};
  return std::ranges::any_of(kRanges, [&](const auto& range) { return code >= range.first && code <= range.second; });
}

/// The code unit of a \uXXXX at `at`.
std::optional<uint32_t> UnitAt(std::string_view text, size_t at) {
  if (text.size() < at + 6 || text.substr(at, 2) != "\\u") return std::nullopt;
  uint32_t unit = 0;
  const char* digits = text.data() + at + 2;
  const auto [end, fault] = std::from_chars(digits, digits + 4, unit, 16);
  return fault == std::errc() && end == digits + 4 ? std::optional(unit) : std::nullopt;
}

/// The length of a JSON escape of the character at `at`, or 0: \uXXXX (a pair of them past U+FFFF), or the letter of
/// one of the few that have one, "/" among them.
size_t EscapeAt(std::string_view text, size_t at, uint32_t code) {
  if (text.size() < at + 2 || text[at] != '\\') return 0;
  constexpr std::pair<char, char> kLetters[] = {{'"', '"'},  {'\\', '\\'}, {'/', '/'},  {'\b', 'b'},
                                                {'\f', 'f'}, {'\n', 'n'},  {'\r', 'r'}, {'\t', 't'}};
  for (const auto [character, letter] : kLetters)
    if (code == uint32_t(character) && text[at + 1] == letter) return 2;
  if (code < 0x10000) return UnitAt(text, at) == code ? 6 : 0;
  const uint32_t high = 0xD800 + ((code - 0x10000) >> 10), low = 0xDC00 + ((code - 0x10000) & 0x3FF);
  return UnitAt(text, at) == high && UnitAt(text, at + 6) == low ? 12 : 0;
}

/// The length of the secret written at `at`, in any form that a JSON text may give it, or 0.
size_t SecretAt(std::string_view text, size_t at, std::string_view secret) {
  size_t end = at;
  for (size_t next = 0; next < secret.size();) {
    // A byte that is no valid UTF-8 can only stand for itself.
    const auto [code, length] = CharacterAt(secret, next).value_or(Character{uint8_t(secret[next]), 1});
    if (text.substr(end).starts_with(secret.substr(next, length)))
      end += length;
    else if (const size_t escape = EscapeAt(text, end, code))
      end += escape;
    else
      return 0;
    next += length;
  }
  return end - at;
}

std::string MaskSecrets(std::string_view text) {
  std::string masked;
  masked.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    size_t length = 0;
    for (const std::string& secret : secrets)
      if ((length = SecretAt(text, at, secret)) != 0) break;
    if (length == 0) {
      masked += text[at++];
    } else {
      masked += kSecretMask;
      at += length;
    }
  }
  return masked;
}

void Print(LogLevel level, std::string_view message) {
  static const bool verbose = std::getenv("NUVO_LOG") && std::string_view(std::getenv("NUVO_LOG")) == "info";
  if (!verbose && (!printing || level == LogLevel::Info || level < filter)) return;
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fputs(fmt::format("{}{}\n", kPrefixes[int(level)], message).c_str(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view original) {
  const std::scoped_lock lock(mutex);
  const std::string hidden = secrets.empty() ? std::string() : MaskSecrets(original);
  const std::string_view message = secrets.empty() ? original : hidden;
  Print(level, message);
  if (level < filter) return;
  if (inSink) return;  // What a sink logs would come back to it without end.
  inSink = true;
  for (size_t i = 0; i < sinks.size(); ++i) Guarded("a log sink", [&] { (*sinks[i])(level, message); });
  inSink = false;
}

void Log::SetFilter(LogLevel lowest) { filter = lowest; }
void Log::SetPrinting(bool on) { printing = on; }

void Log::CurrentException(std::string_view place) {
  try {
    throw;
  } catch (const std::exception& exception) {
    Error("Exception in {}: {}", place, exception.what());
  } catch (...) {
    Error("Unknown exception in {}", place);
  }
}

void Log::HideSecret(std::string_view secret) {
  const std::scoped_lock lock(mutex);
  if (secret.size() >= kShortestSecret && std::ranges::find(secrets, secret) == secrets.end())
    secrets.emplace_back(secret);
}

std::string Log::WithoutSecrets(std::string_view text) {
  const std::scoped_lock lock(mutex);
  return MaskSecrets(text);
}

Log::Text Log::StackTrace() { return Text(boost::stacktrace::to_string(boost::stacktrace::stacktrace(1, 64))); }

std::string Log::Formatting::Outside(std::string_view text, std::string_view style) {
  return Printable(fmt::format(fmt::runtime(fmt::format("{{:{}}}", style)), WithoutSecrets(text)));
}

std::string Log::Formatting::Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (size_t at = 0; at < text.size();) {
    const std::optional<Character> character = CharacterAt(text, at);
    if (!character) {
      printable += fmt::format("\\x{:02x}", uint8_t(text[at++]));
      continue;
    }
    const auto [code, length] = *character;
    if (!IsUnprintable(code))
      printable += text.substr(at, length);
    else if (code == '\n')
      printable += "\\n";
    else if (code == '\r')
      printable += "\\r";
    else if (code == '\t')
      printable += "\\t";
    else if (code <= 0x7F)
      printable += fmt::format("\\x{:02x}", code);
    else
      printable += fmt::format("\\u{:04x}", code);
    at += length;
  }
  return printable;
}

LogSink::LogSink(Handler handler) : handler_(std::move(handler)) {
  const std::scoped_lock lock(mutex);
  sinks.push_back(&handler_);
}

LogSink::~LogSink() {
  const std::scoped_lock lock(mutex);
  std::erase(sinks, &handler_);
}

}  // namespace nuvo
