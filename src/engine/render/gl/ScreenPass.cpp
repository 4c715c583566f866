/*
 * Draws whole pictures over the bound target with the screen shader, either laying a layer on top
 * or crossfading what is already there. Both set up the program and its textures, choose blending,
 * report the filled area and end in FillViewport. Neither restores the state it changes.
 */
#include "engine/render/gl/ScreenPass.h"

#include "engine/render/FillCount.h"
#include "engine/render/gl/Shaders.h"
#include "engine/render/gl/TextureStorage.h"

namespace nuvo::gl {
namespace {

// A type of its own gives PerContext a separate target for this use.
struct EffectSource : Target {};

void FillViewport() {
  // The corners come from gl_VertexID; an array left enabled could still point at an earlier
  // draw's memory.
  for (const Attribute attribute : {kPosition, kNormal, kUv, kColor}) glDisableVertexAttribArray(attribute);
  glDisable(GL_CULL_FACE);
  glDisable(GL_DEPTH_TEST);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

}  // namespace

void Composite(const Target& layer, IVec2 used, PixelRect area) {
  const Program program = Program::Use(kScreenShader);
  program.SetTexture("map", 0, layer.texture);
  // With 512x256 used of a 1024x1024 layer, the window is (0, 0, .5, .25).
  program.Set("window", Vec4(0, 0, Vec2(used) / Vec2(layer.size)));
  glViewport(area.x, area.y, area.width, area.height);
  glEnable(GL_BLEND);
  fill::AddRect(FillKind::Layer, area);
  FillViewport();
}

void ApplyEffect(const Target& target, const Material& material) {
  const std::shared_ptr<Texture>& before = material.GetTexture("_tex1");
  if (material.GetShader().look != Shader::Look::Crossfade || !before) return;
  Target& source = PerContext<EffectSource>();
  source.Resize(target.size);
  // A texture cannot be sampled while it is being drawn into, hence the copy.
  target.CopyTo(source, target.size);
  target.Bind();

  const float start = material.GetFloat("_startTime"), length = material.GetFloat("_endTime") - start;
  const Program program = Program::Use(kScreenShader, kMixed);
  // Set before `map`, since fetching this texture may upload it and so replace what is bound to
  // unit 0.
  program.SetTexture("otherMap", 1, TextureStorage::Alone(*before).texture);
  program.SetTexture("map", 0, source.texture);
  program.Set("window", Vec4(0, 0, 1, 1));
  // From 0, all `_tex1`, to 1, all the target's own picture: start 10, end 12 and now 11 give .5.
  // Without a positive length the fade counts as finished, as smoothstep needs distinct edges.
  program.Set("share", length > 0 ? glm::smoothstep(0.f, length, material.GetFloat("_now") - start) : 1.f);
  glDisable(GL_BLEND);
  fill::AddRect(FillKind::Layer, {0, 0, target.size.x, target.size.y});
  FillViewport();
}

}  // namespace nuvo::gl
