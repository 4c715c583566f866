#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace nuvo {

class Batcher;
class Camera;
struct Viewpoint;

enum class CanvasMode {
  /// Fills the view of its camera, and is drawn by it. While there is no camera it is an overlay.
  Camera,
  /// Drawn after all cameras. It lies where the kit's UI camera would put it: 10 units high around the world's origin.
  Overlay,
  /// Keeps its own place and size, and is drawn by every camera that sees its layer.
  World,
};

/// The root of an interface. It draws the graphics and particles below it in tree order, with no depth test, and lets
/// them be touched. A canvas that fills the screen is 768 units high and as wide as the window makes it.
class Canvas : public Component {
 public:
  CanvasMode mode = CanvasMode::Camera;
  /// Without one, the camera tagged "UICamera" in whichever scene is loaded; in the world, the main camera.
  Ref<Camera> camera;
  /// How far in front of the camera it lies.
  float planeDistance = 10;
  /// Among one camera's canvases a higher one is on top; below 0 it is behind that camera's meshes.
  /// A canvas inside another is just a part of that one, unless this is not 0.
  int sortingOrder = 0;
  bool takesTouches = true;

  /// The outermost canvas at or above a node, which decides how it is seen.
  static Ref<Canvas> Of(const Node& node);
  /// Those that are drawn on their own, the topmost last.
  static std::vector<Canvas*> InDrawingOrder();

  /// Null for an overlay.
  Camera* GetCamera() const;
  /// How its world falls on the screen.
  Viewpoint ScreenView() const;
  bool StandsAlone() const;
  void Draw(Batcher& batcher) const;
  /// Follows the camera and the window. This happens by itself before input and before drawing.
  void FitToScreen();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnParentChanged() override;

 private:
  mutable Ref<Camera> taggedCamera_;
  bool fillsScreen_ = false;
};

}  // namespace nuvo
