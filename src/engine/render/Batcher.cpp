#include "engine/render/Batcher.h"

#include <algorithm>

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

Color32 Pack(Color color, float alpha, bool additive) {
  return Color32::From(color.WithAlpha(additive ? 0 : 1) * alpha);
}

}  // namespace

Batcher::Batcher(const Viewpoint& view, Depth depth)
    : view_(view), depth_(depth), clips_{{0, 0, view.size.x, view.size.y}} {}

void Batcher::DrawTriangles(const BatchPaint& paint, std::span<const BatchVertex> vertices,
                            std::span<const uint16_t> indices) {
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

  const Vec2 corner(placement.uvWindow.x, placement.uvWindow.y), extent(placement.uvWindow.z, placement.uvWindow.w);
  for (const uint16_t index : indices) indices_.push_back(uint32_t(vertices_.size()) + index);
  for (const BatchVertex& vertex : vertices) vertices_.push_back({vertex.position, corner + vertex.uv * extent, color});
}

void Batcher::DrawQuad(const BatchPaint& paint, const std::array<BatchVertex, 4>& corners) {
  static constexpr uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
  DrawTriangles(paint, corners, kIndices);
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
  const auto program = gl::Program::Use(gl::kFlatShader);
  program.Set("toClip", view_.worldToClip);
  program.Set("depthScale", depth_ == Depth::Tested ? 1.f : 0.f);
  program.SetTexture("map", 0, state_.texture);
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
  vertices_.clear();
  indices_.clear();
  ++batchCount;
}

int64_t Batcher::BatchCount() { return batchCount; }

}  // namespace nuvo
