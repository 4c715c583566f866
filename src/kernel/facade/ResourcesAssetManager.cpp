#include "kernel/facade/ResourcesAssetManager.h"

#include "kernel/config/FrameworkResources.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {
namespace {

constexpr std::string_view kLog = "ResourcesAssetManager";

class ResourceLoader : public ResourceTask {
 public:
  ResourceLoader(IRoutineFactory& routines, const std::string& path, AnyResource resource) {
    const auto report = [this, path, resource] {
      resource ? SetResult(resource) : CoreLogger::LogWarning(kLog, "resource {} not found in project!", path);
    };
    Init(routines, EnumerableAction::FromAction(report, 1, "ResourceLoader:" + path));
  }

  void Cancel() override {
    CoreLogger::LogWarning(LoggerModules::SceneManager, "resource loader {} received Cancel, which is not supported!",
                           Name());
  }
  float Progress() const override { return 1; }
};

Routine Resulter(TaskPtr loader) {
  co_await NextFrame();
  if (loader->State() == TaskState::Ready) loader->Start();
}

}  // namespace

AnyResource ResourcesAssetManager::FindResource(ResourceKind kind, const std::string& name, bool isCascading) {
  if (isCascading) {
    for (const std::string_view folder : kFrameworkFolders)
      if (AnyResource resource = kind.loadBuiltIn(fmt::format("{}/{}", folder, name))) return resource;
  }
  AnyResource resource = kind.loadBuiltIn(name);
  if (!resource) CoreLogger::LogWarning(kLog, "resource {} not found in framework paths!", name);
  return resource;
}

Routine ResourcesAssetManager::LoadValue(std::string, std::function<void(std::optional<Json>)> handler) {
  if (handler) handler({});
  co_return;
}

std::shared_ptr<ResourceTask> ResourcesAssetManager::MakeLoader(ResourceKind kind, std::string name) {
  const auto loader = std::make_shared<ResourceLoader>(*owner_, name, FindResource(kind, name, false));
  owner_->StartRoutine(Resulter(loader));
  return loader;
}

}  // namespace nuvo
