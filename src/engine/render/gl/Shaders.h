#pragma once

#include "engine/render/gl/Program.h"

namespace nuvo::gl {

/// The features of kSurfaceShader: a decal and paint are a face's layers, gloss a highlight.
enum SurfaceFeature : unsigned {
  kTextured = 1,
  kPrinted = 2,
  kDecal = 4,
  kPainted = 8,
  kCutout = 16,
  kUnlit = 32,
  kOutline = 64,
  kGlossy = 128
};

extern const ProgramSource kSurfaceShader;  ///< Meshes.
extern const ProgramSource kFlatShader;     ///< A texture times the vertex colour.
constexpr unsigned kUntextured = 1;         ///< The vertex colour alone, for the white texture.
extern const ProgramSource kScreenShader;   ///< A picture over a part of the target, mixed with a second one.
constexpr unsigned kMixed = 1;

}  // namespace nuvo::gl
