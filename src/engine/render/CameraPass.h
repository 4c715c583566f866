#pragma once

#include "engine/render/gl/Target.h"

namespace nuvo {
class Camera;

/// How the edges of meshes are smoothed. Pictures need none of it: their edges are in their alpha.
enum class Smoothing {
  Multisampled,  ///< Best on a GPU, and for pictures that are kept.
  Supersampled,  ///< The software renderer takes more pixels far better than more samples.
};

/// The one for frames that are drawn sixty times a second. There must be a context.
Smoothing LiveSmoothing();

/// Draws all that the camera sees into the target, and leaves that bound. Unless `background` is empty, the colour is
/// first cleared to it.
void DrawCamera(Camera& camera, const gl::Target& target, std::optional<Color> background, Smoothing smoothing);
/// The same with the camera's own way of clearing.
void DrawCamera(Camera& camera, const gl::Target& target, Smoothing smoothing);

}  // namespace nuvo
