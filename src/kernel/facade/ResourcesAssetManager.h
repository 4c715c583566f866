#pragma once

#include "kernel/facade/IAssetManager.h"
#include "kernel/services/IService.h"

namespace nuvo {

/// The default asset manager, which knows only the built-in resources. Its load tasks end as soon as they
/// start, and start by themselves a frame after they are made.
class ResourcesAssetManager : public NullService, public IAssetManager {
 public:
  explicit ResourcesAssetManager(IRoutineFactory& owner) : owner_(&owner) {}

  AnyResource FindResource(ResourceKind kind, const std::string& name, bool isCascading) override;
  RoutineMaker GetBundleCacher(std::vector<std::string>) override { return EnumerableAction::NullAction; }
  RoutineMaker GetResourceCacher(const std::vector<std::string>&) override { return EnumerableAction::NullAction; }
  /// It asks no server: the handler gets nothing.
  Routine LoadValue(std::string url, std::function<void(std::optional<Json>)> handler);

 private:
  std::shared_ptr<ResourceTask> MakeLoader(ResourceKind kind, std::string name) override;

  Ref<IRoutineFactory> owner_;
};

}  // namespace nuvo
