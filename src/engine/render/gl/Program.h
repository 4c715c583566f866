#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/render/gl/Context.h"

namespace nuvo::gl {

/// The source of a program. Parts of it can be switched on by `#ifdef` of the names in `features`.
struct ProgramSource {
  const char* vertex;
  const char* fragment;
  std::vector<const char*> features;
};

/// A linked program in use. Setting a uniform that it lacks does nothing.
class Program {
 public:
  /// Makes current the variant with the features whose bits are set, compiling it on first use.
  static Program Use(const ProgramSource& source, unsigned features = 0);

  void Set(const char* name, float value) const { glUniform1f(Find(name), value); }
  void Set(const char* name, Vec4 value) const { glUniform4fv(Find(name), 1, &value.x); }
  void Set(const char* name, const glm::mat3& value) const { glUniformMatrix3fv(Find(name), 1, false, &value[0].x); }
  void Set(const char* name, const Mat4& value) const { glUniformMatrix4fv(Find(name), 1, false, &value[0].x); }
  void SetTexture(const char* name, int unit, GLuint texture) const;

 private:
  explicit Program(GLuint name) : name_(name) {}
  GLint Find(const char* uniform) const { return glGetUniformLocation(name_, uniform); }

  GLuint name_;
};

/// The places of the vertex attributes in every program.
enum Attribute : GLuint { kPosition, kNormal, kUv, kColor };

/// Feeds an attribute from memory that lasts until the draw call. No data gives every vertex `otherwise`.
void SetFloats(Attribute attribute, const void* data, int count, int stride = 0, Vec4 otherwise = Vec4(0));
void SetColors(const Color32* colors, int stride = 0);

inline void SetEnabled(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace nuvo::gl
