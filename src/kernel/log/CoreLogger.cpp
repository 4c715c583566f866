#include "kernel/log/CoreLogger.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace nuvo {
namespace {

constexpr std::pair<std::string_view, int> kSeverities[] = {
    {"Trace", Severity::Trace},      {"Info", Severity::Info},       {"Debug", Severity::Debug},
    {"Notice", Severity::Notice},    {"Warning", Severity::Warning}, {"Error", Severity::Error},
    {"Critical", Severity::Critical}};

struct Logger {
  struct Entry {
    std::string name;
    int threshold = 0;
  };

  // In the order of LoggerModules.
  std::vector<Entry> modules{{"Default"},         {"SceneManager"}, {"SocialServices"}, {"AssetManager"},
                             {"GameApplication"}, {"Tasks"},        {"InputSystem"}};
  EngineLogProvider engineLog;
  Ref<ILoggerProvider> provider;
  bool enabled = false;

  /// Negative for a name that is not registered.
  int IndexOf(std::string_view name) const {
    const auto found = std::ranges::find(modules, name, &Entry::name);
    return found == modules.end() ? -1 : int(found - modules.begin());
  }
};

}  // namespace

int Severity::ParseSeverity(std::string_view text) {
  for (const auto& [name, severity] : kSeverities)
    if (name == text) return severity;
  return Trace;
}

std::string_view Severity::Name(int severity) {
  for (const auto& [name, value] : kSeverities)
    if (severity <= value) return name;
  return "Critical";
}

void EngineLogProvider::Write(int severity, std::string_view module, std::string_view message) {
  const LogLevel level = severity >= Severity::Error     ? LogLevel::Error
                         : severity >= Severity::Warning ? LogLevel::Warning
                                                         : LogLevel::Info;
  Log::Write(level, fmt::format("{}:{}:{:18}{}:{}", Time::Now(), Severity::Name(severity), "", module, message));
}

namespace CoreLogger {

Module::Module(int index) : name(Service<Logger>().modules.at(index).name) {}

bool Writer::Passes(const Module& module) const {
  if (severity == Severity::Trace) return true;
  return (severity > Severity::Debug || IsEnabled()) && severity >= GetThreshold(module);
}

void Writer::operator()(const Module& module, std::string_view message) const {
  if (Passes(module)) Provider()->Write(severity, module.name, Log::Format("{}", message));
}

void Writer::operator()(const Module& module, const Log::Text& message) const {
  if (Passes(module)) Provider()->Write(severity, module.name, message);
}

void Log(int severity, const Module& module, std::string_view message) {
  (severity >= Severity::Error ? LogError : severity >= Severity::Warning ? LogWarning : LogDebug)(module, message);
}

void Log(const Module& module, const std::exception& exception) { LogError(module, exception.what()); }

void SetEnabled(bool enabled) { Service<Logger>().enabled = enabled; }
bool IsEnabled() { return Service<Logger>().enabled; }

int RegisterModule(std::string_view name) { return RegisterModule(name, GetThreshold(LoggerModules::Default)); }

int RegisterModule(std::string_view name, int defaultThreshold) {
  Logger& logger = Service<Logger>();
  if (const int known = logger.IndexOf(name); known >= 0) return known;
  const int index = int(logger.modules.size());
  if (index == kMaxModules) {
    LogWarning("Logger", "unable to register module {} - too many modules already!", name);
    return LoggerModules::Default;
  }
  LogDebug("Logger", "module {} registered as {}", name, index);
  logger.modules.push_back({std::string(name), defaultThreshold});
  return index;
}

std::vector<std::string> Modules() {
  std::vector<std::string> names;
  for (const Logger::Entry& module : Service<Logger>().modules) names.push_back(module.name);
  return names;
}

void SetThreshold(const Module& module, int threshold) {
  const int index = RegisterModule(module.name);
  Service<Logger>().modules[index].threshold = threshold;
}

int GetThreshold(const Module& module) {
  const Logger& logger = Service<Logger>();
  return logger.modules[std::max(logger.IndexOf(module.name), LoggerModules::Default)].threshold;
}

void SetProvider(Ref<ILoggerProvider> provider) { Service<Logger>().provider = std::move(provider); }

Ref<ILoggerProvider> Provider() {
  Logger& logger = Service<Logger>();
  return logger.provider ? logger.provider : Ref<ILoggerProvider>(logger.engineLog);
}

}  // namespace CoreLogger
}  // namespace nuvo
