#include "kernel/facade/IAssetManager.h"

#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace nuvo {
namespace {

template <class... Classes>
AnyResource LoadFirstOf(std::string_view path) {
  AnyResource resource;
  (void)(bool(resource = Resources::Load<Classes>(path)) || ...);
  return resource;
}

}  // namespace

ResourceKind ResourceKind::Any() { return {nullptr, LoadFirstOf<Template, Sprite, AudioClip, Mesh, TextResource>}; }

void IAssetManager::LoadResources(const std::vector<std::string>& names, std::function<void(ResourceMap)> handler) {
  if (names.empty()) return handler({});
  struct Batch {
    size_t pending;
    std::function<void(ResourceMap)> handler;
    ResourceMap loaded;
  };
  const auto batch = std::make_shared<Batch>(names.size(), std::move(handler));
  for (const std::string& name : names) {
    const auto task = MakeLoader(ResourceKind::Any(), name);
    task->Start([batch, name, &result = task->Result()](TaskEnding ending) {
      if (IsOk(ending)) batch->loaded[name] = result;
      if (--batch->pending == 0) batch->handler(std::move(batch->loaded));
    });
  }
}

}  // namespace nuvo
