#pragma once

#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"
#include "engine/scene/Listed.h"

namespace nuvo {

/// Whether a camera starts from its background colour, or draws over the cameras before it.
enum class CameraClear { Color, Depth };
NUVO_ENUM(CameraClear, Color, Depth)

struct CameraSettings {
  bool orthographic = false;
  float orthographicSize = 5;  ///< Half the height of the view, in world units.
  float fieldOfView = 60;      ///< From bottom to top, in degrees.
  /// In a window narrower than this width over height, the view widens to show as much across as at this shape.
  /// 0 keeps the field of view at every shape.
  float narrowestAspect = 0;
  float nearClip = 0.1f;
  float farClip = 1000;
  float depth = 0;       ///< Cameras draw in rising order of this.
  int cullingMask = ~0;  ///< Bit n shows the nodes of layer n.
  CameraClear clear = CameraClear::Color;
  Color background{0, 0, 0, 1};
  float outlineScale = 1;           ///< Of toon outlines, which otherwise go with the picture's height.
  std::shared_ptr<Texture> target;  ///< One from Texture::CreateTarget to draw into, in place of the screen.
};

/// Looks along its node's z axis. An enabled camera draws every frame. Screen points are pixels from the bottom left of
/// what it draws into, viewport points are fractions of that, and the z of both is the distance in front of the camera.
class Camera : public Listed<Camera>, public CameraSettings {
 public:
  /// The first enabled camera whose node is tagged "MainCamera"; null if there is none.
  static Camera* Main();
  /// The enabled cameras in the order in which they draw.
  static std::vector<Camera*> All();

  /// Takes over the other's settings and its place in the world.
  void CopyFrom(const Camera& other);

  bool Sees(const Node& node) const;
  IVec2 PixelSize() const;
  float Aspect() const;
  /// The field of view from bottom to top as drawn at this aspect, widened below `narrowestAspect`.
  float VerticalFieldOfView(float aspect) const;
  /// Half the height of an orthographic view as drawn at this aspect.
  float OrthographicSize(float aspect) const;
  Viewpoint ViewpointFor(IVec2 pixelSize) const;

  Vec3 WorldToViewportPoint(Vec3 point) const;
  Vec3 ViewportToWorldPoint(Vec3 point) const;
  Vec3 WorldToScreenPoint(Vec3 point) const;
  Vec3 ScreenToWorldPoint(Vec3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vec2 point) const;

  /// Draws into `target` now, whether enabled or not. Without a target it does nothing.
  void Render();
  /// Draws once into a new texture of that size. It is opaque unless `transparent`, which leaves out the background.
  std::shared_ptr<Texture> Capture(int width, int height, bool transparent = false);

 private:
  /// How much taller the view is drawn at this aspect than its settings say: above 1 only below `narrowestAspect`.
  float Widening(float aspect) const;
};

/// On a camera's node: draws the camera's finished picture through a material, such as one of "Screen/Crossfade".
class CameraEffect : public Component {
 public:
  std::shared_ptr<Material> material;
};

}  // namespace nuvo
