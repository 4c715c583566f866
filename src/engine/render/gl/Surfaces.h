#pragma once

#include <span>

#include "engine/render/FillCount.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Viewpoint.h"

namespace nuvo::gl {

/// One submesh, posed and placed, with the material to draw it in. It lasts for one drawing.
struct Surface {
  const Mesh* mesh;
  Mesh::Submesh submesh;
  const Material* material;
  std::span<const Vec3> positions, normals;
  Mat4 toWorld;
  FillKind kind = FillKind::Doll;  ///< What draws it, for the count of pixels; its outline counts apart.
};

/// The box around the triangles that are in sight, with their outline.
PixelRect CoveredPixels(const Surface& surface, const Viewpoint& view);

/// Draws into the bound target; the caller switches the depth test on or off.
void DrawSurface(const Surface& surface, const Viewpoint& view);
/// Draws the surface's outline, if its material has one. After all opaque surfaces it costs least.
void DrawOutline(const Surface& surface, const Viewpoint& view);

}  // namespace nuvo::gl
