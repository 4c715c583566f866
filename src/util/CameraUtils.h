#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/render/Camera.h"

namespace nuvo {

/// Points on the four edges of an area that a camera must not look beyond.
struct Edges {
  Vec3 left{0}, right{0}, top{0}, bottom{0};
};
NUVO_RECORD(Edges, left, right, top, bottom)

/// What content says about a camera's freedom to move; see CameraUtils::FixCameraToBoundries.
class CameraMovementData : public Component {
 public:
  Ref<Camera> contentCamera;
  Ref<Node> cameraTransform;
  bool allowHorizontalMove = false;
  bool allowVerticalMove = false;
};

namespace CameraUtils {

/// Stands the main camera, if there is one, at this local place and turn, at its own size; gives it, or null.
Camera* PlaceMainCamera(Vec3 position, Vec3 euler);

/// A camera on a new root "<name>_clone", with the source's settings and place.
Ref<Camera> CloneCamera(const Camera& source);
std::vector<Ref<Camera>> CloneCameras(const std::vector<Camera*>& sources);
/// Throws when there is no main camera.
Ref<Camera> CloneMainCamera();

/// Half the extent of the view in the world, at `targetZ`, were the camera at `cameraZ`: by default, where it is.
Vec3 GetViewportCenterInWorldPoint(const Camera& camera, float targetZ, std::optional<float> cameraZ = {});
/// The same at z = 0.
Vec3 GetScreenCenterInWorldPoint(const Camera& camera);

/// How far the camera can go towards an edge before it sees past it.
float GetLeftMostCameraPosInScene(const Camera& camera, Vec3 leftEdge, std::optional<float> cameraZ = {});
float GetRightMostCameraPosInScene(const Camera& camera, Vec3 rightEdge, std::optional<float> cameraZ = {});
float GetTopMostCameraPosInScene(const Camera& camera, Vec3 topEdge, std::optional<float> cameraZ = {});
float GetBottomMostCameraPosInScene(const Camera& camera, Vec3 bottomEdge, std::optional<float> cameraZ = {});

/// The point, kept within those limits. The left and bottom ones are tested first.
Vec2 GetAdjustedWorldCenterPoint(const Camera& camera, const Edges& edges, Vec2 point);
/// Moves the node back within the limits, along the allowed axes.
void FixCameraToBoundries(const Camera& camera, Node& cameraTransform, const Edges& edges, bool allowHorizontalMove,
                          bool allowVerticalMove);

}  // namespace CameraUtils

/// A disabled copy of a camera, which draws into a texture of the screen's size when asked. The copy goes with this
/// object, or with the scene.
class CaptureCamera {
 public:
  /// Of the main camera.
  CaptureCamera() : CaptureCamera(*Ref(Camera::Main())) {}
  explicit CaptureCamera(const Camera& source);
  CaptureCamera(const CaptureCamera&) = delete;
  CaptureCamera& operator=(const CaptureCamera&) = delete;
  ~CaptureCamera();

  void Capture() { camera_->Render(); }
  const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

 private:
  Ref<Camera> camera_;
  std::shared_ptr<Texture> texture_;
};

}  // namespace nuvo
