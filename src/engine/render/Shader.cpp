/*
 * Keeps the engine's shaders in one fixed table and looks them up by name, several names sharing
 * the same look and blend.
 */
#include "engine/render/Shader.h"

#include <algorithm>

namespace nuvo {

const Shader* Shader::Find(std::string_view name) {
  using enum Look;
  using enum Blend;
  static constexpr Shader kShaders[] = {
      {"Toon", Toon, Opaque},
      {"Toon/Face", Face, Opaque},
      {"Toon/Cutout", Toon, Cutout},
      {"Toon/Transparent", Toon, Transparent},
      {"Unlit", Unlit, Opaque},
      {"Unlit/Transparent", Unlit, Transparent},
      {"Unlit/Additive", Unlit, Additive},
      {"Screen/Crossfade", Crossfade, Opaque},
      // The names that the studio's widgets ask for.
      {"CUSTOM/Toon/Transparent", Toon, Transparent},
      {"CUSTOM/Toon/Transparent (Queue Deferred)", Toon, Transparent, 1},
      {"CUSTOM/Toon/Transparent_Cutout", Toon, Cutout},
  };
  // Names must match in full, case included, so "toon" finds nothing. The end of the table becomes
  // null, which callers must check for.
  const Shader* found = std::ranges::find(kShaders, name, &Shader::name);
  return found == std::end(kShaders) ? nullptr : found;
}

}  // namespace nuvo
