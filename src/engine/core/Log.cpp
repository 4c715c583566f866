#include "engine/core/Log.h"

#include <algorithm>
#include <boost/stacktrace.hpp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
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

std::string MaskSecrets(std::string_view message) {
  std::string text(message);
  for (const std::string& secret : secrets)
    for (size_t at = 0; (at = text.find(secret, at)) != text.npos; at += kSecretMask.size())
      text.replace(at, secret.size(), kSecretMask);
  return text;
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

std::string Log::StackTrace() { return boost::stacktrace::to_string(boost::stacktrace::stacktrace(1, 64)); }

std::string Log::Printable(std::string_view text) {
  std::string printable;
  printable.reserve(text.size());
  for (const char c : text) {
    if (c == '\n')
      printable += "\\n";
    else if (c == '\r')
      printable += "\\r";
    else if (c == '\t')
      printable += "\\t";
    else if (uint8_t(c) < 0x20 || c == 0x7f)
      printable += fmt::format("\\x{:02x}", uint8_t(c));
    else
      printable += c;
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
