#include "engine/render/Batcher.h"

#include <algorithm>

#include "engine/render/FillCount.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureStorage.h"

namespace nuvo {
namespace {

int64_t batchCount = 0;

/// Outside its own square a picture in the atlas would show its neighbours.
bool StaysInsideTexture(std::span<const BatchVertex> vertices) {
  constexpr float kSlack = 1e-3f;
  return std::ranges::all_of(vertices, [](const BatchVertex& vertex) {
    return std::min(vertex.uv.x, vertex.uv.y) >= -kSlack && std::max(vertex.uv.x, vertex.uv.y) <= 1 + kSlack;
  });
}

/// Below this many texels to a pixel the flat shader, with its bias, reads only the largest level, so the texture is
/// read without the cost of choosing one. The smallest level that a bigger shrink picks is at 2^1.2 = 2.3.
constexpr float kLargestLevelShrink = 2.2f;

/// A quad smaller than this on the screen is drawn whole: cutting out its empty parts would save less than the
/// triangles cost.
constexpr float kLeastTrimmedPixels = 64 * 64;
/// Nor is a quad of which less than an eighth would be left out.
constexpr float kMostTrimmedShare = 7 / 8.f;

/// How many texels a pixel of the screen spans at most, the most of its triangles; infinite if one reaches behind the
/// eye. Under perspective the texture coordinate over w and 1 / w change evenly over the screen, so a coordinate's rate
/// of change is an even function over w squared: the most of the one at the corners times the most of the other.
float Shrink(std::span<const BatchVertex> vertices, std::span<const uint16_t> indices, const Viewpoint& view,
             Vec2 texels) {
  float most = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    Vec2 pixel[3], texel[3], overW[3];
    float w[3], oneOverW[3];
    for (int k = 0; k < 3; ++k) {
      const BatchVertex& vertex = vertices[indices[i + k]];
      const Vec4 clip = view.worldToClip * Vec4(vertex.position, 1);
      if (!(clip.w > 0)) return INFINITY;
      w[k] = clip.w;
      oneOverW[k] = 1 / clip.w;
      pixel[k] = (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(view.size);
      texel[k] = vertex.uv * texels;
      overW[k] = texel[k] * oneOverW[k];
    }
    const glm::mat2 onScreen(pixel[1] - pixel[0], pixel[2] - pixel[0]);
    if (std::abs(glm::determinant(onScreen)) < 1e-6f) continue;  // Covers no pixel.
    const glm::mat2 perPixel = glm::inverse(onScreen);
    const glm::mat2 overWPerPixel = glm::mat2(overW[1] - overW[0], overW[2] - overW[0]) * perPixel;
    const Vec2 oneOverWPerPixel = Vec2(oneOverW[1] - oneOverW[0], oneOverW[2] - oneOverW[0]) * perPixel;
    float rate = 0, stretch = 0;
    for (int k = 0; k < 3; ++k) {
      const glm::mat2 numerator = overWPerPixel * oneOverW[k] - glm::outerProduct(overW[k], oneOverWPerPixel);
      rate = std::max({rate, glm::length(numerator[0]), glm::length(numerator[1])});
      stretch = std::max(stretch, w[k] * w[k]);
    }
    most = std::max(most, rate * stretch);
  }
  return most;
}

/// Reads the largest level alone, wrapping as the texture bound to unit 0 does.
GLuint LargestLevelSampler() {
  struct Samplers {
    gl::Object clamped, repeating;
  };
  Samplers& samplers = gl::PerContext<Samplers>();
  GLint wrap = GL_CLAMP_TO_EDGE;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
  gl::Object& sampler = wrap == GL_REPEAT ? samplers.repeating : samplers.clamped;
  if (!sampler) {
    sampler = gl::Object(gl::Object::Kind::Sampler);
    glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glSamplerParameteri(sampler, axis, wrap);
  }
  return sampler;
}

void CountFill(std::span<const BatchVertex> vertices, std::span<const uint16_t> indices, const Viewpoint& view,
               PixelRect clip, bool tested, FillKind kind) {
  double pixels = 0;
  for (size_t i = 0; i + 2 < indices.size(); i += 3) {
    std::array<Vec4, 3> corners;
    for (int k = 0; k < 3; ++k) corners[k] = view.worldToClip * Vec4(vertices[indices[i + k]].position, 1);
    pixels += fill::TriangleArea(corners, view.size, clip, tested);
  }
  fill::Add(kind, pixels, tested);
}

Color32 Pack(Color color, float alpha, bool additive) {
  return Color32::From(color.WithAlpha(additive ? 0 : 1) * alpha);
}

Color32 Shade(Color32 color, Color32 shade) {
  auto times = [](uint8_t a, uint8_t b) { return uint8_t((a * b + 127) / 255); };
  return {times(color.r, shade.r), times(color.g, shade.g), times(color.b, shade.b), times(color.a, shade.a)};
}

}  // namespace

Batcher::Batcher(const Viewpoint& view, Depth depth)
    : view_(view), depth_(depth), clips_{{0, 0, view.size.x, view.size.y}} {}

void Batcher::DrawTriangles(const BatchPaint& paint, std::span<const BatchVertex> vertices,
                            std::span<const uint16_t> indices, std::span<const Color32> shades) {
  const float alpha = std::min(paint.color.a * opacity, 1.f);
  if (alpha < 1 / 512.f || clips_.back().Empty()) return;
  // What lies out of sight, such as most of a long list, is not even decoded.
  Bounds box;
  for (const BatchVertex& vertex : vertices) box.Add(vertex.position);
  if (!view_.Touches(box, clips_.back())) return;

  Texture& texture = paint.texture ? *paint.texture : *Texture::White();
  const bool inside = StaysInsideTexture(vertices);
  texture.repeats |= !inside;
  const auto placement = inside ? gl::TextureStorage::Shared(texture) : gl::TextureStorage::Alone(texture);
  const Color32 color = Pack(paint.color, alpha, paint.additive);
  const State state{placement.texture, !placement.opaque || color.a < 255, clips_.back()};
  if (state != state_) Flush();
  state_ = state;
  sampling_.white = sampling_.white && &texture == Texture::White().get();
  if (fill::IsCounting())
    CountFill(vertices, indices, view_, clips_.back(), depth_ == Depth::Tested, fill::KindOfPicture(texture.name));
  sampling_.shrunk = sampling_.shrunk || Shrink(vertices, indices, view_, texture.Size()) > kLargestLevelShrink;

  const Vec2 corner(placement.uvWindow.x, placement.uvWindow.y), extent(placement.uvWindow.z, placement.uvWindow.w);
  for (const uint16_t index : indices) indices_.push_back(uint32_t(vertices_.size()) + index);
  for (size_t i = 0; i < vertices.size(); ++i)
    vertices_.push_back(
        {vertices[i].position, corner + vertices[i].uv * extent, i < shades.size() ? Shade(color, shades[i]) : color});
}

void Batcher::DrawQuad(const BatchPaint& paint, const std::array<BatchVertex, 4>& corners) {
  static constexpr uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
  if (!DrawShowingPart(paint, corners, kIndices)) DrawTriangles(paint, corners, kIndices);
}

bool Batcher::DrawShowingPart(const BatchPaint& paint, const std::array<BatchVertex, 4>& corners,
                              std::span<const uint16_t> indices) {
  if (!paint.texture || paint.texture == Texture::White().get()) return false;
  // What is not seen is left to DrawTriangles, which skips it before its picture is uploaded.
  Bounds box;
  for (const BatchVertex& corner : corners) box.Add(corner.position);
  if (paint.color.a * opacity < 1 / 512.f || !view_.Touches(box, clips_.back())) return false;
  // The whole picture on a parallelogram, whose points are the same blend of its corners as of their coordinates.
  const BatchVertex *origin = nullptr, *alongU = nullptr, *alongV = nullptr;
  for (const BatchVertex& corner : corners) {
    if ((corner.uv.x != 0 && corner.uv.x != 1) || (corner.uv.y != 0 && corner.uv.y != 1)) return false;
    if (corner.uv == Vec2(0, 0)) origin = &corner;
    if (corner.uv == Vec2(1, 0)) alongU = &corner;
    if (corner.uv == Vec2(0, 1)) alongV = &corner;
  }
  if (!origin || !alongU || !alongV) return false;
  const Vec3 u = alongU->position - origin->position, v = alongV->position - origin->position;
  for (const BatchVertex& corner : corners)
    if (glm::distance(corner.position, origin->position + u * corner.uv.x + v * corner.uv.y) >
        1e-4f * (glm::length(u) + glm::length(v)))
      return false;

  // Small pictures and shrunk ones, which read smaller levels further around each pixel, are drawn whole.
  std::array<Vec2, 4> onScreen;
  for (int k = 0; k < 4; ++k) {
    const Vec4 clip = view_.worldToClip * Vec4(corners[k].position, 1);
    if (!(clip.w > 0)) return false;
    onScreen[k] = Vec2(clip) / clip.w * 0.5f * Vec2(view_.size);
  }
  const Vec2 diagonal = onScreen[2] - onScreen[0], other = onScreen[3] - onScreen[1];
  if (std::abs(diagonal.x * other.y - diagonal.y * other.x) / 2 < kLeastTrimmedPixels) return false;
  Texture& texture = *paint.texture;
  if (Shrink(corners, indices, view_, texture.Size()) > kLargestLevelShrink) return false;
  const ShowingPart* part = gl::TextureStorage::Shared(texture).showing;
  if (!part || part->share > kMostTrimmedShare) return false;

  std::vector<BatchVertex> placed;
  for (const Vec2 uv : part->corners) placed.push_back({origin->position + u * uv.x + v * uv.y, uv});
  if (part->triangles.empty()) return true;
  if (part->shades.empty()) {
    DrawTriangles(paint, placed, part->triangles);
  } else {
    // Its shades show it without reading it; it is counted as what it shows.
    const fill::Scope kind(fill::KindOfPicture(texture.name));
    DrawTriangles({.color = paint.color, .additive = paint.additive}, placed, part->triangles, part->shades);
  }
  return true;
}

void Batcher::DrawRect(const BatchPaint& paint, const Mat4& toWorld, Vec2 min, Vec2 max, Vec2 uvMin, Vec2 uvMax) {
  auto at = [&](float x, float y) { return Vec3(toWorld * Vec4(x, y, 0, 1)); };
  DrawQuad(paint, {{{at(min.x, min.y), uvMin},
                    {at(min.x, max.y), {uvMin.x, uvMax.y}},
                    {at(max.x, max.y), uvMax},
                    {at(max.x, min.y), {uvMax.x, uvMin.y}}}});
}

void Batcher::PushClip(const Mat4& toWorld, Vec2 min, Vec2 max) {
  const Bounds box = Bounds{Vec3(min, 0), Vec3(max, 0)}.Transformed(toWorld);
  clips_.push_back(Intersection(clips_.back(), view_.Cover(box)));
}

void Batcher::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void Batcher::Flush() {
  if (indices_.empty()) return;
  const auto program = gl::Program::Use(gl::kFlatShader, sampling_.white ? gl::kUntextured : 0);
  program.Set("toClip", view_.worldToClip);
  program.Set("depthScale", depth_ == Depth::Tested ? 1.f : 0.f);
  program.SetTexture("map", 0, state_.texture);
  glBindSampler(0, sampling_.shrunk ? 0 : LargestLevelSampler());
  gl::SetEnabled(GL_DEPTH_TEST, depth_ == Depth::Tested);
  gl::SetEnabled(GL_BLEND, state_.blended);
  glDepthMask(false);
  glDisable(GL_CULL_FACE);
  glEnable(GL_SCISSOR_TEST);
  glScissor(state_.clip.x, state_.clip.y, state_.clip.width, state_.clip.height);

  gl::SetFloats(gl::kPosition, &vertices_[0].position, 3, sizeof(PackedVertex));
  gl::SetFloats(gl::kNormal, nullptr, 3);
  gl::SetFloats(gl::kUv, &vertices_[0].uv, 2, sizeof(PackedVertex));
  gl::SetColors(&vertices_[0].color, sizeof(PackedVertex));
  glDrawRangeElements(GL_TRIANGLES, 0, GLuint(vertices_.size() - 1), GLsizei(indices_.size()), GL_UNSIGNED_INT,
                      indices_.data());
  glDisable(GL_SCISSOR_TEST);
  glBindSampler(0, 0);
  vertices_.clear();
  indices_.clear();
  sampling_ = {};
  ++batchCount;
}

int64_t Batcher::BatchCount() { return batchCount; }

}  // namespace nuvo
