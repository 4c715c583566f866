/*
 * Makes or adopts an OpenGL ES context and ties each driver object to the context it was born in.
 * AdoptContext gives the context a number and sets the fixed drawing state; RequireContext first
 * makes a windowless one through EGL if none is adopted. An Object stores the number current at
 * its creation and reads as 0 as soon as that differs from the current one. Releasing a context
 * therefore disowns all its objects at once, without visiting them.
 */
#include "engine/render/gl/Context.h"

#include <epoxy/egl.h>
#include <malloc.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace nuvo::gl {
namespace {

int currentContext = 0;
// Numbers are not reused: after context 1 is released the next is 2, so an object left from 1
// stays dead instead of naming something in 2.
int contextsSoFar = 0;
bool software = false;

[[noreturn]] void ThrowNoContext() { throw std::runtime_error("OpenGL ES 3 is not available on this computer."); }

void MakeWindowlessContext() {
  if (!epoxy_has_egl() || !epoxy_has_egl_extension(EGL_NO_DISPLAY, "EGL_MESA_platform_surfaceless")) ThrowNoContext();
  const EGLDisplay display = eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, nullptr, nullptr);
  if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API)) ThrowNoContext();
  const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  const EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
  // There is no surface to draw to, so drawing needs a framebuffer object.
  if (!context || !eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, context)) ThrowNoContext();
}

}  // namespace

void AdoptContext() {
  if (epoxy_gl_version() < 30) ThrowNoContext();
  const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software = renderer.find("llvmpipe") != renderer.npos || renderer.find("softpipe") != renderer.npos;
  if (software) {
    // It frees its bins every frame; handing them back to the kernel triples the frame time.
    mallopt(M_TRIM_THRESHOLD, 64 << 20);
    mallopt(M_TOP_PAD, 16 << 20);
  }
  // The driver may be gone by the time static objects are destroyed.
  if (contextsSoFar == 0) std::atexit(ReleaseContext);
  // Adopting again, even the same context, gives a new number, and objects made before it read as
  // 0.
  currentContext = ++contextsSoFar;

  glDisable(GL_DITHER);
  glDepthFunc(GL_LEQUAL);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);  // All colours are premultiplied; light to be added has alpha 0.
  // Pulls fills slightly nearer where GL_POLYGON_OFFSET_FILL is on, so that a layer on the same
  // geometry wins the depth test.
  glPolygonOffset(-1, -2);
}

void RequireContext() {
  if (currentContext) return;
  MakeWindowlessContext();
  AdoptContext();
}

void ReleaseContext() { currentContext = 0; }

int ContextNumber() { return currentContext; }

bool IsSoftwareRenderer() { return software; }

Object::Object(Kind kind) : kind_(kind), context_(currentContext) {
  switch (kind) {
    case Kind::Texture:
      glGenTextures(1, &name_);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &name_);
      break;
    case Kind::Program:
      name_ = glCreateProgram();
      break;
    case Kind::Sampler:
      glGenSamplers(1, &name_);
      break;
  }
}

// Swapping hands the old object to `other`, whose destructor deletes it. The move constructor
// starts from the empty defaults, so its source is left empty.
Object& Object::operator=(Object&& other) noexcept {
  std::swap(kind_, other.kind_);
  std::swap(name_, other.name_);
  std::swap(context_, other.context_);
  return *this;
}

Object::~Object() {
  // Covers empty objects and those of another context, whose names could by now belong to
  // something else.
  if (!*this) return;
  switch (kind_) {
    case Kind::Texture:
      glDeleteTextures(1, &name_);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name_);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name_);
      break;
    case Kind::Program:
      glDeleteProgram(name_);
      break;
    case Kind::Sampler:
      glDeleteSamplers(1, &name_);
      break;
  }
}

}  // namespace nuvo::gl
