/*
 * Wraps a texture as a sprite and, when loading by path, lays the settings of an optional sidecar
 * file over the defaults.
 */
#include "engine/render/Sprite.h"

#include "engine/resources/Resources.h"

namespace nuvo {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, float scale) {
  if (!texture) return nullptr;
  return std::make_shared<Sprite>(Sprite{.name = texture->name, .texture = texture, .scale = scale});
}

std::shared_ptr<Sprite> Sprite::LoadResource(const std::string& path) {
  const auto sprite = Create(Resources::Load<Texture>(path));
  const auto sidecar = sprite ? Resources::Read(path, {".sprite"}) : std::nullopt;
  // Without a texture no sidecar is looked for, so this also returns the null sprite.
  if (!sidecar) return sprite;
  const Json json = ParseJson(*sidecar);
  sprite->scale = json.value("scale", 1.f);
  if (json.contains("slice")) ReadJson(json["slice"], sprite->slice, {});
  // Size divides by the scale, so 0 cannot be let through.
  if (!(sprite->scale > 0)) throw JsonError("a sprite's scale must be above 0");
  return sprite;
}

}  // namespace nuvo
