// Apart from the rest, since the window system's headers define words such as None and Status as macros.
#include <epoxy/egl.h>
#include <epoxy/glx.h>

#include "engine/render/gl/Context.h"

namespace nuvo::gl {

std::optional<IVec2> CurrentSurfaceSize() {
  if (epoxy_has_egl() && eglGetCurrentContext() != EGL_NO_CONTEXT) {
    const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
    EGLint width = 0, height = 0;
    if (surface == EGL_NO_SURFACE || !eglQuerySurface(eglGetCurrentDisplay(), surface, EGL_WIDTH, &width) ||
        !eglQuerySurface(eglGetCurrentDisplay(), surface, EGL_HEIGHT, &height)) {
      return std::nullopt;
    }
    return IVec2(width, height);
  }
  Display* display = glXGetCurrentDisplay();
  const GLXDrawable drawable = glXGetCurrentDrawable();
  if (!display || !drawable) return std::nullopt;
  unsigned width = 0, height = 0;
  glXQueryDrawable(display, drawable, GLX_WIDTH, &width);
  glXQueryDrawable(display, drawable, GLX_HEIGHT, &height);
  if (width == 0 || height == 0) return std::nullopt;
  return IVec2(width, height);
}

}  // namespace nuvo::gl
