#pragma once

#include "engine/render/gl/Program.h"

namespace nuvo::gl {

/// The features of kSurfaceShader.
enum SurfaceFeature : unsigned { kTextured = 1, kPrinted = 2, kFace = 4, kCutout = 8, kUnlit = 16, kOutline = 32 };

extern const ProgramSource kSurfaceShader;  ///< Meshes.
extern const ProgramSource kFlatShader;     ///< A texture times the vertex colour.
constexpr unsigned kUntextured = 1;         ///< The vertex colour alone, for the white texture.
extern const ProgramSource kScreenShader;   ///< A picture over a part of the target, mixed with a second one.
constexpr unsigned kMixed = 1;

}  // namespace nuvo::gl
