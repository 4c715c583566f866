#include "engine/core/Log.h"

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

void Print(LogLevel level, std::string_view message) {
  static const bool verbose = std::getenv("NUVO_LOG") && std::string_view(std::getenv("NUVO_LOG")) == "info";
  if (!verbose && (!printing || level == LogLevel::Info || level < filter)) return;
  constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
  std::fputs(fmt::format("{}{}\n", kPrefixes[int(level)], message).c_str(), stderr);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
  const std::scoped_lock lock(mutex);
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

LogSink::LogSink(Handler handler) : handler_(std::move(handler)) {
  const std::scoped_lock lock(mutex);
  sinks.push_back(&handler_);
}

LogSink::~LogSink() {
  const std::scoped_lock lock(mutex);
  std::erase(sinks, &handler_);
}

}  // namespace nuvo
