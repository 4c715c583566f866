#include "engine/render/gl/Target.h"

#include <deque>

#include "engine/core/Time.h"

namespace nuvo::gl {
namespace {

/// Debian 12's llvmpipe may free the fence of work that has just been drawn while its last drawing thread still holds
/// it, and that thread's unlock then damages the heap (docs/faults.md). A sync object holds the fence of the work
/// handed over so far, and it is let go two frames later, when the frame after it has been drawn and so every drawing
/// thread has gone on. It is never asked whether it has been reached: finding it reached lets go of the fence at once.
void HoldHandedOverWork() {
  struct Held {
    std::deque<std::pair<int64_t, GLsync>> syncs;
  };
  std::deque<std::pair<int64_t, GLsync>>& syncs = PerContext<Held>().syncs;
  const int64_t frame = Time::FrameCount();
  // Without frames, as in a tool that only draws pictures, all but the newest go once all has been drawn.
  constexpr size_t kMostHeld = 64;
  if (syncs.size() >= kMostHeld) {
    glFinish();
    for (auto& sync : syncs) sync.first = frame - 2;
    syncs.back().first = frame;
  }
  while (!syncs.empty() && syncs.front().first <= frame - 2) {
    glDeleteSync(syncs.front().second);
    syncs.pop_front();
  }
  syncs.emplace_back(frame, glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
}

/// Drawing goes there from now on; what was drawn before is handed to the driver's threads.
void BindForDrawing(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  HoldHandedOverWork();
}

Object AttachRenderbuffer(GLenum attachment, GLenum format, IVec2 size, int samples) {
  Object buffer(Object::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

}  // namespace

Object CreateTexture(IVec2 size, int levels) {
  Object texture(Object::Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
  // Blending two levels doubles the work of every sample, which only a GPU has to spare.
  const GLint shrinking = IsSoftwareRenderer() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? shrinking : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

void UploadLevels(PixelBuffer pixels, IVec2 corner, int levels) {
  for (int level = 0; level < levels; ++level) {
    if (level > 0) pixels = Halve(pixels);
    glTexSubImage2D(GL_TEXTURE_2D, level, corner.x >> level, corner.y >> level, pixels.width, pixels.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, pixels.pixels.data());
  }
}

Target Target::Create(IVec2 size, int samples) {
  RequireContext();
  GLint bound = 0;  // Targets are also made in the middle of drawing.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);

  Target target{size, Object(Object::Kind::Framebuffer)};
  BindForDrawing(target.framebuffer);
  if (samples > 0) {
    target.sampledColor = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  } else {
    target.texture = CreateTexture(size, 1);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.texture, 0);
  }
  target.depth = AttachRenderbuffer(GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  BindForDrawing(bound);
  return target;
}

void Target::Resize(IVec2 newSize, int samples) {
  if (!framebuffer || size != newSize) *this = Create(newSize, samples);
}

void Target::Bind() const {
  BindForDrawing(framebuffer);
  glViewport(0, 0, size.x, size.y);
  glDisable(GL_SCISSOR_TEST);
}

void Target::Clear(Color color) const {
  Bind();
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Target::CopyTo(const Target& other, IVec2 extent, IVec2 corner) const {
  other.Bind();
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  const IVec2 end = corner + extent;
  glBlitFramebuffer(0, 0, extent.x, extent.y, corner.x, corner.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

PixelBuffer Target::Read() const {
  PixelBuffer picture{size.x, size.y, std::vector<Color32>(size_t(size.x) * size.y)};
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  return picture;
}

void ClearDepth(float depth, std::optional<PixelRect> area) {
  if (area) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(area->x, area->y, area->width, area->height);
  }
  glDepthMask(true);
  glClearDepthf(depth);
  glClear(GL_DEPTH_BUFFER_BIT);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace nuvo::gl
