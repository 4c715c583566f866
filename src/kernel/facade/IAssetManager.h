#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kernel/facade/IResourceLibrary.h"
#include "kernel/tasks/RoutineTask.h"

namespace nuvo {

/// It ends with Done also when the resource is missing; its result is then empty.
using ResourceTask = ResultTask<AnyResource>;
using ResourceMap = std::map<std::string, AnyResource>;

/// Loads resources over frames, or fetches ahead what they will need.
class IAssetManager : public IResourceLibrary {
 public:
  /// The task is not started.
  template <class T>
  std::shared_ptr<ResourceTask> LoadResource(std::string name) {
    return MakeLoader(ResourceKind::Of<T>(), std::move(name));
  }
  /// Calls the handler once, when all have been tried.
  void LoadResources(const std::vector<std::string>& names, std::function<void(ResourceMap)> handler);

  /// Downloads those bundles, or the bundles of those resources, one after another.
  virtual RoutineMaker GetBundleCacher(std::vector<std::string> bundleNames) = 0;
  virtual RoutineMaker GetResourceCacher(const std::vector<std::string>& resourceNames) = 0;

 protected:
  virtual std::shared_ptr<ResourceTask> MakeLoader(ResourceKind kind, std::string name) = 0;
};

}  // namespace nuvo
