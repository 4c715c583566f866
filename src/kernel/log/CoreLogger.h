#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"

namespace nuvo {

/// Numbers rather than a closed set, because a threshold may lie between two of them.
namespace Severity {
inline constexpr int Trace = 100, Info = 200, Debug = 300, Notice = 400, Warning = 500, Error = 600, Critical = 700;

/// Case matters; any other text gives Trace.
int ParseSeverity(std::string_view text);
std::string_view Name(int severity);
}  // namespace Severity

/// The kernel's own modules, which are always registered.
namespace LoggerModules {
inline constexpr int Default = 0, SceneManager = 1, SocialServices = 2, AssetManager = 3, GameApplication = 4,
                     Tasks = 5, InputSystem = 6;
}

/// Where the messages that pass their threshold go.
class ILoggerProvider {
 public:
  virtual ~ILoggerProvider() = default;
  virtual void Write(int severity, std::string_view module, std::string_view message) = 0;
};

/// The provider at start: one line in the engine log for each message.
class EngineLogProvider : public ILoggerProvider, public Tracked {
 public:
  void Write(int severity, std::string_view module, std::string_view message) override;
};

/// The module logger. A message is written when its severity reaches its module's threshold. Info and Debug also need
/// the master switch; Trace is always written.
namespace CoreLogger {

inline constexpr int kMaxModules = 100;
inline constexpr std::string_view kDefaultModuleName = "Default";

/// A module, by the index that RegisterModule gave or by name. A name that is not registered has the default module's
/// threshold.
struct Module {
  Module(int index);
  Module(std::string name) : name(std::move(name)) {}
  Module(std::string_view name) : name(name) {}
  Module(const char* name) : name(name) {}

  std::string name;
};

/// Writes at one severity: `LogError("text")`, `LogError(module, "text")`, `LogError(module, "{} left", count)`.
struct Writer {
  int severity;

  void operator()(std::string_view message) const { (*this)(LoggerModules::Default, message); }
  /// The message is outside text, written by the log's rule.
  void operator()(const Module& module, std::string_view message) const;
  void operator()(const Module& module, const Log::Text& message) const;
  template <class First, class... Rest>
  void operator()(const Module& module, fmt::format_string<First, Rest...> format, First&& first,
                  Rest&&... rest) const {
    if (Passes(module)) (*this)(module, Log::Format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
  }
  bool Passes(const Module& module) const;
};

inline constexpr Writer LogTrace{Severity::Trace}, LogInfo{Severity::Info}, LogDebug{Severity::Debug},
    LogNotice{Severity::Notice}, LogWarning{Severity::Warning}, LogError{Severity::Error},
    LogCritical{Severity::Critical};

/// Writes as the nearest of Debug, Warning and Error.
void Log(int severity, const Module& module, std::string_view message);
void Log(const Module& module, const std::exception& exception);

/// The master switch, off at start.
void SetEnabled(bool enabled);
bool IsEnabled();

/// The module's index; the default module's, with a warning, when the table is full. A new module starts with the
/// given threshold, or else the default module's.
int RegisterModule(std::string_view name);
int RegisterModule(std::string_view name, int defaultThreshold);
/// The registered names in index order.
std::vector<std::string> Modules();

/// Registers a new name first.
void SetThreshold(const Module& module, int threshold);
int GetThreshold(const Module& module);

/// The engine log takes over again when the provider is destroyed.
void SetProvider(Ref<ILoggerProvider> provider);
Ref<ILoggerProvider> Provider();

}  // namespace CoreLogger
}  // namespace nuvo
