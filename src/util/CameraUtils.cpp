#include "util/CameraUtils.h"

#include "engine/core/Screen.h"
#include "engine/scene/ComponentRegistry.h"
#include "util/CollectionExtensions.h"
#include "util/Range.h"

namespace nuvo {

NUVO_COMPONENT(CameraMovementData, contentCamera, cameraTransform, allowHorizontalMove, allowVerticalMove);

namespace CameraUtils {

Ref<Camera> CloneCamera(const Camera& source) {
  const Ref<Node> node = Node::Create(source.Name() + "_clone");
  node->layer = source.GetNode().layer;
  const Ref<Camera> copy = node->Add<Camera>();
  copy->CopyFrom(source);
  return copy;
}

std::vector<Ref<Camera>> CloneCameras(const std::vector<Camera*>& sources) {
  return ICollectionExtensions::Select(sources, [](const Camera* source) { return CloneCamera(*source); });
}

Ref<Camera> CloneMainCamera() { return CloneCamera(*Ref(Camera::Main())); }

Vec3 GetViewportCenterInWorldPoint(const Camera& camera, float targetZ, std::optional<float> cameraZ) {
  const float distance = targetZ - cameraZ.value_or(camera.Position().z);
  return (camera.ViewportToWorldPoint({1, 1, distance}) - camera.ViewportToWorldPoint({0, 0, distance})) / 2.f;
}

Camera* PlaceMainCamera(Vec3 position, Vec3 euler) {
  Camera* camera = Camera::Main();
  if (!camera) return nullptr;
  camera->GetNode().SetLocalPosition(position);
  camera->GetNode().SetLocalEuler(euler);
  camera->GetNode().SetLocalScale(Vec3(1));
  return camera;
}

Vec3 GetScreenCenterInWorldPoint(const Camera& camera) { return GetViewportCenterInWorldPoint(camera, 0); }

float GetLeftMostCameraPosInScene(const Camera& camera, Vec3 leftEdge, std::optional<float> cameraZ) {
  return leftEdge.x + GetViewportCenterInWorldPoint(camera, leftEdge.z, cameraZ).x;
}

float GetRightMostCameraPosInScene(const Camera& camera, Vec3 rightEdge, std::optional<float> cameraZ) {
  return rightEdge.x - GetViewportCenterInWorldPoint(camera, rightEdge.z, cameraZ).x;
}

float GetTopMostCameraPosInScene(const Camera& camera, Vec3 topEdge, std::optional<float> cameraZ) {
  return topEdge.y - GetViewportCenterInWorldPoint(camera, topEdge.z, cameraZ).y;
}

float GetBottomMostCameraPosInScene(const Camera& camera, Vec3 bottomEdge, std::optional<float> cameraZ) {
  return bottomEdge.y + GetViewportCenterInWorldPoint(camera, bottomEdge.z, cameraZ).y;
}

Vec2 GetAdjustedWorldCenterPoint(const Camera& camera, const Edges& edges, Vec2 point) {
  const Range across(GetLeftMostCameraPosInScene(camera, edges.left),
                     GetRightMostCameraPosInScene(camera, edges.right));
  const Range up(GetBottomMostCameraPosInScene(camera, edges.bottom), GetTopMostCameraPosInScene(camera, edges.top));
  return {across.Clamp(point.x), up.Clamp(point.y)};
}

void FixCameraToBoundries(const Camera& camera, Node& cameraTransform, const Edges& edges, bool allowHorizontalMove,
                          bool allowVerticalMove) {
  const Vec3 now = cameraTransform.Position();
  const Vec2 inside = GetAdjustedWorldCenterPoint(camera, edges, now);
  cameraTransform.SetPosition({allowHorizontalMove ? inside.x : now.x, allowVerticalMove ? inside.y : now.y, now.z});
}

}  // namespace CameraUtils

CaptureCamera::CaptureCamera(const Camera& source)
    : camera_(CameraUtils::CloneCamera(source)), texture_(Texture::CreateTarget(Screen::Width(), Screen::Height())) {
  camera_->SetEnabled(false);
  camera_->target = texture_;
}

CaptureCamera::~CaptureCamera() {
  if (camera_) camera_->GetNode().Destroy();
}

}  // namespace nuvo
