#pragma once

#include <epoxy/gl.h>

#include <optional>
#include <utility>

#include "engine/core/Math.h"

namespace nuvo::gl {

/// Takes the calling thread's current context as the one to draw with. Throws std::runtime_error unless it is ES 3.
void AdoptContext();
/// Makes a context with no window, unless there is one already. Throws std::runtime_error if none can be had.
void RequireContext();
/// Forgets the context; all that was made in it will be made again in the next.
void ReleaseContext();

/// The size in pixels of what the current context draws into, as the window system has it; nothing without one.
std::optional<IVec2> CurrentSurfaceSize();

/// Tells contexts apart; 0 while there is none.
int ContextNumber();
/// Whether the processor does the drawing.
bool IsSoftwareRenderer();

/// Owns one object of the driver. It reads as 0 once its context is gone.
class Object {
 public:
  enum class Kind { Texture, Framebuffer, Renderbuffer, Program, Sampler };

  Object() = default;
  explicit Object(Kind kind);
  Object(Object&& other) noexcept { *this = std::move(other); }
  Object& operator=(Object&& other) noexcept;
  ~Object();

  operator GLuint() const { return context_ == ContextNumber() ? name_ : 0; }

 private:
  Kind kind_ = Kind::Texture;
  GLuint name_ = 0;
  int context_ = 0;
};

/// The one T of the current context.
template <class T>
T& PerContext() {
  static T value;
  static int context = ContextNumber();
  if (std::exchange(context, ContextNumber()) != ContextNumber()) value = T();
  return value;
}

}  // namespace nuvo::gl
