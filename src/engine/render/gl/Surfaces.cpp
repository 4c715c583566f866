/*
 * Draws one submesh at a time, as a lit surface or as the toon outline around it, and estimates
 * which pixels it may touch. Both draws run through Prepare, which picks the program variant and
 * sets uniforms, blending and winding; then they choose the culled side, count the fill if asked,
 * and end in DrawTriangles. The target, viewport and depth test are taken as the caller left them.
 */
#include "engine/render/gl/Surfaces.h"

#include <array>
#include <glm/gtc/matrix_access.hpp>
#include <optional>

#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureStorage.h"

namespace nuvo::gl {
namespace {

// Materials that are not opaque get no outline, and so DrawSurface does not cull their back faces
// either.
float OutlineWidth(const Material& material) {
  return material.GetShader().blend == Shader::Blend::Opaque ? material.GetFloat("_Outline") : 0;
}

/// Only the textures that a material has are sampled, and a highlight of no strength is not worked out: to the
/// software renderer each texture costs as much as all the lighting.
unsigned FeaturesOf(const Material& material) {
  const Shader& shader = material.GetShader();
  unsigned features = material.MainTexture() ? kTextured : 0u;
  if (shader.look == Shader::Look::Unlit) features |= kUnlit;
  if (shader.blend == Shader::Blend::Cutout) features |= kCutout;
  if (material.GetTexture("_PrintTex")) features |= kPrinted;
  if (shader.look == Shader::Look::Face && material.GetTexture("_DetailTex3")) features |= kDecal;
  if (shader.look == Shader::Look::Face && material.GetTexture("_DetailTex1")) features |= kPainted;
  if (material.GetFloat("_Gloss") != 0) features |= kGlossy;
  return features;
}

void BindTextures(const Program& program, const Material& material, unsigned features) {
  struct Slot {
    unsigned feature;
    const char *property, *uniform;
  };
  static constexpr Slot kSlots[] = {{kTextured, "_MainTex", "mainMap"},
                                    {kPrinted, "_PrintTex", "printMap"},
                                    {kDecal, "_DetailTex3", "decalMap"},
                                    {kPainted, "_DetailTex1", "paintMap"}};
  // Units are handed out without gaps: a material with only a main and a paint texture uses units
  // 0 and 1.
  int unit = 0;
  for (const Slot& slot : kSlots) {
    if (!(features & slot.feature)) continue;
    glActiveTexture(GL_TEXTURE0 + unit);  // An upload binds its texture, and must not replace an earlier slot's.
    program.SetTexture(slot.uniform, unit++, TextureStorage::Alone(*material.GetTexture(slot.property)).texture);
  }
}

// Sets what both passes share and leaves culling to the caller. The polygon offset it may switch
// on is switched off again by DrawTriangles.
Program Prepare(const Surface& surface, const Viewpoint& view, unsigned features) {
  const Material& material = *surface.material;
  const Program program = Program::Use(kSurfaceShader, features);
  BindTextures(program, material, features);

  // The transpose makes right, up and -forward the rows, so in view space z points back to the eye
  // and a normal facing the camera has z = 1, as the shader's lighting expects.
  const glm::mat3 turn(surface.toWorld), toView = glm::transpose(glm::mat3(view.right, view.up, -view.forward));
  const bool blended = material.GetShader().IsBlended();
  program.Set("toClip", view.worldToClip * surface.toWorld);
  // The inverse transpose keeps normals perpendicular under uneven scaling: stretching x by 2
  // halves a normal's x. It needs a matrix that can be inverted.
  program.Set("normalToView", toView * glm::transpose(glm::inverse(turn)));
  program.Set("tiling", Vec4(material.GetFloat("_TilingU"), material.GetFloat("_TilingV"),
                             material.GetFloat("_OffsetU"), material.GetFloat("_OffsetV")));
  program.Set("tint", material.TintedColor().ToVec4());
  program.Set("finish", Vec4(material.GetFloat("_Shade"), material.GetFloat("_Gloss"), material.GetFloat("_Rim"), 0));
  program.Set("solid", blended ? 0.f : 1.f);
  program.Set("covering", material.GetShader().blend == Shader::Blend::Additive ? 0.f : 1.f);

  // Blended surfaces leave depth alone, so they do not hide what is drawn behind them later.
  glDepthMask(!blended);
  SetEnabled(GL_BLEND, blended);
  SetEnabled(GL_POLYGON_OFFSET_FILL, blended);
  // Front faces are clockwise. A mirroring transform, such as a scale of (-1, 1, 1), has a
  // negative determinant and turns the winding round.
  glFrontFace(glm::determinant(turn) < 0 ? GL_CCW : GL_CW);
  return program;
}

/// Counts the triangles that the driver keeps, pushed out by `outline` as the shader pushes them, if it is not 0.
void CountFill(const Surface& surface, const Viewpoint& view, FillKind kind, float outline, fill::Keep keep) {
  const Mat4 toClip = view.worldToClip * surface.toWorld;
  const bool tested = glIsEnabled(GL_DEPTH_TEST);
  const uint32_t* corner = surface.mesh->indices.data() + surface.submesh.firstIndex;
  double pixels = 0;
  for (const uint32_t* end = corner + surface.submesh.indexCount; corner < end; corner += 3) {
    std::array<Vec4, 3> clip;
    for (int k = 0; k < 3; ++k) {
      clip[k] = toClip * Vec4(surface.positions[corner[k]], 1);
      // Must stay the same sum as in the vertex shader's OUTLINE part, or the count drifts from
      // what is drawn. It reads normals, so the caller must not pass an outline for a mesh without
      // them.
      if (outline != 0) clip[k] += toClip * Vec4(surface.normals[corner[k]] * outline * clip[k].w, 0);
    }
    pixels += fill::TriangleArea(clip, view.size, {0, 0, view.size.x, view.size.y}, true, keep);
  }
  fill::Add(kind, pixels, tested);
}

/// The winding that the driver keeps, if it culls the `culled` side.
fill::Keep Kept(const Surface& surface, std::optional<GLenum> culled) {
  if (!culled) return fill::Keep::Both;
  const bool frontClockwise = glm::determinant(glm::mat3(surface.toWorld)) >= 0;
  // Follows the winding rule of Prepare. Unmirrored, culling the back keeps clockwise triangles
  // and culling the front keeps counterclockwise ones; mirrored, the two change places.
  return frontClockwise == (*culled == GL_BACK) ? fill::Keep::Clockwise : fill::Keep::Counterclockwise;
}

void DrawTriangles(const Surface& surface) {
  const Mesh& mesh = *surface.mesh;
  SetFloats(kPosition, surface.positions.data(), 3);
  // A mesh without normals gets one that faces an eye looking along its +z.
  SetFloats(kNormal, surface.normals.empty() ? nullptr : surface.normals.data(), 3, 0, Vec4(0, 0, -1, 0));
  SetFloats(kUv, mesh.uvs.empty() ? nullptr : mesh.uvs.data(), 2);
  SetColors(mesh.colors.empty() ? nullptr : mesh.colors.data());
  // The last index of the range is the position count minus 1, so there must be at least one
  // position. Indices are read straight from the mesh's memory.
  glDrawRangeElements(GL_TRIANGLES, 0, GLuint(surface.positions.size() - 1), GLsizei(surface.submesh.indexCount),
                      GL_UNSIGNED_INT, mesh.indices.data() + surface.submesh.firstIndex);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace

// Projects every position once, then bounds the triangles of the submesh that may be in sight. The
// result may be too large, as a triangle's whole box counts.
PixelRect CoveredPixels(const Surface& surface, const Viewpoint& view) {
  const PixelRect everything{0, 0, view.size.x, view.size.y};
  const Mat4 toClip = view.worldToClip * surface.toWorld;
  std::vector<Vec2> points;
  points.reserve(surface.positions.size());
  for (const Vec3 position : surface.positions) {
    const Vec4 clip = toClip * Vec4(position, 1);
    // A point level with or behind the eye has no usable projection, so the whole view is
    // returned. Written this way, the test also catches NaN.
    if (!(clip.w > 0)) return everything;
    points.push_back(Vec2(clip) / clip.w);
  }

  // Starts inside out, so that the first triangle sets both ends. If none counts, low.x is still 1
  // and high.x -1, which gives the empty result below.
  Vec2 low(1), high(-1);
  const uint32_t* corner = surface.mesh->indices.data() + surface.submesh.firstIndex;
  for (const uint32_t* end = corner + surface.submesh.indexCount; corner < end; corner += 3) {
    const Vec2 a = points[corner[0]], b = points[corner[1]], c = points[corner[2]];
    const Vec2 min = glm::min(a, glm::min(b, c)), max = glm::max(a, glm::max(b, c));
    if (min.x > 1 || min.y > 1 || max.x < -1 || max.y < -1) continue;
    low = glm::min(low, min);
    high = glm::max(high, max);
  }
  if (low.x > high.x) return {};
  // Two spare pixels plus the outline: an `_Outline` of 1 at 1.5 pixels makes a rim of 3.5.
  const float rim = 2 + OutlineWidth(*surface.material) * view.outlinePixels;
  // Maps -1..1 to pixels. In a view 800 wide with that rim, low.x = -.5 gives 200 - 3.5, cut to
  // 196, and high.x = .5 gives 600 + 3.5, cut to 603.
  const IVec2 from = (glm::max(low, -1.f) * .5f + .5f) * Vec2(view.size) - rim;
  const IVec2 to = (glm::min(high, 1.f) * .5f + .5f) * Vec2(view.size) + rim;
  return Intersection(everything, {from.x, from.y, to.x - from.x, to.y - from.y});
}

void DrawSurface(const Surface& surface, const Viewpoint& view) {
  Prepare(surface, view, FeaturesOf(*surface.material));
  // The outline is the back faces, so it also fills the inside of a skirt or a sleeve, at half the cost.
  const bool culls = OutlineWidth(*surface.material) > 0 && surface.material->GetFloat("_TwoSided") == 0;
  SetEnabled(GL_CULL_FACE, culls);
  glCullFace(GL_BACK);
  if (fill::IsCounting())
    CountFill(surface, view, surface.kind, 0, Kept(surface, culls ? std::optional(GL_BACK) : std::nullopt));
  DrawTriangles(surface);
}

// Draws the mesh swollen along its normals with the front faces culled, so that the back faces
// show as a rim where they stick out past the surface. Of the features only the main texture is
// kept, since the rim's colour is derived from it.
void DrawOutline(const Surface& surface, const Viewpoint& view) {
  const float pixels = OutlineWidth(*surface.material) * view.outlinePixels;
  if (pixels <= 0) return;
  const Program program = Prepare(surface, view, kOutline | (FeaturesOf(*surface.material) & kTextured));
  // Clip-space y for each mesh unit: the second row of worldToClip without its translation, times
  // the length of the mesh's y axis. That axis stands for the scale in all directions.
  const float clipPerUnit = glm::length(Vec3(glm::row(view.worldToClip, 1))) * glm::length(Vec3(surface.toWorld[1]));
  // Clip space is 2 high, hence the factor. For 1.5 pixels, a view 600 high and a clipPerUnit of
  // 1, this gives 3 / 600 = .005 mesh units for each unit of w.
  const float outline = 2 * pixels / (float(view.size.y) * clipPerUnit);
  program.Set("outline", outline);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_FRONT);
  if (fill::IsCounting() && !surface.normals.empty())
    CountFill(surface, view, FillKind::Outline, outline, Kept(surface, GL_FRONT));
  DrawTriangles(surface);
}

}  // namespace nuvo::gl
