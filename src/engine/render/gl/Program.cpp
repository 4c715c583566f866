/*
 * Builds shader programs on demand and feeds vertex attributes to them. Program::Use looks up the
 * source and feature bits in a cache kept per context, links the variant if it is missing and
 * makes it current. Uniforms go to whichever program is current, so they must be set after Use and
 * before the next one.
 */
#include "engine/render/gl/Program.h"

#include <fmt/format.h>

#include <map>
#include <stdexcept>
#include <string>

namespace nuvo::gl {
namespace {

using Programs = std::map<std::pair<const ProgramSource*, unsigned>, Object>;

// The locations must match the Attribute enum, from kPosition = 0 to kColor = 3.
constexpr const char* kAttributes = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;
)";

void Attach(GLuint program, GLenum kind, const std::string& text) {
  const GLuint shader = glCreateShader(kind);
  const char* source = text.c_str();
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = 0;
  char log[1024] = "";
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  glGetShaderInfoLog(shader, sizeof log, nullptr, log);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion and goes with its program. Doing this before
  // the check leaves nothing behind when compilation fails.
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(fmt::format("A shader does not compile: {}", log));
}

Object Link(const ProgramSource& source, unsigned features) {
  std::string head = "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n";
  // Bit n switches on the nth name, counted from 0: for kSurfaceShader, 5 = 1 + 4 defines TEXTURED
  // and DECAL. The defines must follow #version, which has to come first.
  for (size_t bit = 0; bit < source.features.size(); ++bit)
    if (features >> bit & 1) head += fmt::format("#define {}\n", source.features[bit]);

  Object program(Object::Kind::Program);
  Attach(program, GL_VERTEX_SHADER, head + kAttributes + source.vertex);
  Attach(program, GL_FRAGMENT_SHADER, head + "out vec4 pixel;\n" + source.fragment);
  glLinkProgram(program);
  GLint linked = 0;
  char log[1024] = "";
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  glGetProgramInfoLog(program, sizeof log, nullptr, log);
  if (!linked) throw std::runtime_error(fmt::format("A shader does not link: {}", log));
  return program;
}

}  // namespace

Program Program::Use(const ProgramSource& source, unsigned features) {
  // The key is the source's address, so a source must outlive the cache. If Link throws, the entry
  // stays empty and the next use tries again.
  Object& program = PerContext<Programs>()[{&source, features}];
  if (!program) program = Link(source, features);
  glUseProgram(program);
  return Program(program);
}

void Program::SetTexture(const char* name, int unit, GLuint texture) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture);
  glUniform1i(Find(name), unit);
}

void SetFloats(Attribute attribute, const void* data, int count, int stride, Vec4 otherwise) {
  if (data) {
    glEnableVertexAttribArray(attribute);
    glVertexAttribPointer(attribute, count, GL_FLOAT, false, stride, data);
  } else {
    glDisableVertexAttribArray(attribute);
    glVertexAttrib4fv(attribute, &otherwise.x);
  }
}

void SetColors(const Color32* colors, int stride) {
  if (!colors) return SetFloats(kColor, nullptr, 4, 0, Vec4(1));
  glEnableVertexAttribArray(kColor);
  // Normalized, so a byte of 255 reaches the shader as 1.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, true, stride, colors);
}

}  // namespace nuvo::gl
