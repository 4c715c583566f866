#include "kernel/config/Configuration.h"

#include <map>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "kernel/config/FrameworkResources.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {
namespace {

constexpr std::string_view kDefaultConfigName = "gameConfig";

struct Documents : std::map<std::string, DataPtr> {};

DataPtr LoadMerged(const std::string& path) {
  auto copies = LoadCascadingFrameworkResource<TextResource>(path);
  if (const auto own = Resources::Load<TextResource>(path)) copies.insert(copies.begin(), own);
  DataPtr merged;
  for (const auto& copy : copies) {
    try {
      const DataPtr parsed = DataElement::Parse(copy->text);
      merged ? merged->Merge(*parsed) : void(merged = parsed);
    } catch (const JsonError& error) {
      Log::Error("A copy of {} is not valid JSON and is ignored: {}", path, error.what());
    }
  }
  return merged;
}

}  // namespace

DataElement& GetConfiguration(std::string_view id) {
  const std::string path = fmt::format("Config/{}", id.empty() ? kDefaultConfigName : id);
  DataPtr& document = Service<Documents>()[path];
  if (!document) document = LoadMerged(path);
  return document ? *document : *DataElement::Null();
}

void LoadLoggerConfig() {
  const DataElement& document = GetConfiguration("logger");
  if (document.IsNull()) return;
  const DataElement& named = document[CoreLogger::kDefaultModuleName];
  const int threshold = named.IsNull() ? 0 : Severity::ParseSeverity(named.ToString());
  CoreLogger::LogDebug(LoggerModules::GameApplication,
                       "/////////////////////////// setting logger thresholds ////////////////////////");
  for (const std::string& module : CoreLogger::Modules()) CoreLogger::SetThreshold(module, threshold);
  for (const auto& [module, severity] : document.GetDataPairs())
    CoreLogger::SetThreshold(module, Severity::ParseSeverity(severity->ToString()));
}

}  // namespace nuvo
