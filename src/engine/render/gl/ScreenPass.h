#pragma once

#include "engine/render/Material.h"
#include "engine/render/gl/Target.h"

namespace nuvo::gl {

/// Lays the first `used` pixels of a layer over an area of the bound target, which becomes the viewport.
void Composite(const Target& layer, IVec2 used, PixelRect area);

/// Replaces the target's picture by what the material makes of it.
void ApplyEffect(const Target& target, const Material& material);

}  // namespace nuvo::gl
