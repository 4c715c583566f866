/*
 * Turns a camera's settings and its node's pose into a projection, and converts points between
 * world, viewport and screen. Drawing goes through ViewpointFor, which builds a matrix, while the
 * point conversions work without it from HalfExtent. Both take their widened size from
 * VerticalFieldOfView and OrthographicSize, so a picked point agrees with the picture as long as
 * it is drawn at PixelSize. Render and Capture pass the camera on to DrawCamera.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/core/Screen.h"
#include "engine/render/CameraPass.h"
#include "engine/render/gl/TextureStorage.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(Camera, orthographic, orthographicSize, fieldOfView, narrowestAspect, nearClip, farClip, depth,
               cullingMask, clear, background, outlineScale);
NUVO_COMPONENT(CameraEffect, material);

namespace {

// Reaches the thinnest width at 480 rows: 768 rows give 1.6 pixels, 480 give 1, and fewer stay at
// 1 before outlineScale.
constexpr float kOutlinePixelsPerRow = 1.6f / 768;
constexpr float kThinnestOutlinePixels = 1;

/// Half the width and height of what the camera sees at a distance.
Vec2 HalfExtent(const Camera& camera, float distance) {
  const float aspect = camera.Aspect();
  // An orthographic view is as large at every distance; a perspective one grows with it, so 60
  // degrees at distance 10 gives about 5.77.
  const float height = camera.orthographic ? camera.OrthographicSize(aspect)
                                           : std::tan(glm::radians(camera.VerticalFieldOfView(aspect) / 2)) * distance;
  return {height * aspect, height};
}

}  // namespace

Camera* Camera::Main() {
  for (Camera* camera : AllEnabled())
    if (camera->GetNode().tag == "MainCamera") return camera;
  return nullptr;
}

std::vector<Camera*> Camera::All() {
  std::vector<Camera*> cameras = AllEnabled();
  // Stable, so cameras of equal depth keep their order in AllEnabled.
  std::ranges::stable_sort(cameras, {}, &Camera::depth);
  return cameras;
}

void Camera::CopyFrom(const Camera& other) {
  // Assigns only the settings part, `target` included, so both cameras then share one target
  // texture.
  static_cast<CameraSettings&>(*this) = other;
  GetNode().SetPosition(other.Position());
  GetNode().SetRotation(other.GetNode().Rotation());
}

bool Camera::Sees(const Node& node) const { return cullingMask >> node.layer & 1; }

IVec2 Camera::PixelSize() const { return target ? IVec2(target->Size()) : Screen::Size(); }

float Camera::Aspect() const { return float(PixelSize().x) / float(PixelSize().y); }

// With narrowestAspect 1.5, an aspect of 0.75 gives 2. The default of 0 is below every positive
// aspect and so gives 1.
float Camera::Widening(float aspect) const {
  return aspect > 0 && aspect < narrowestAspect ? narrowestAspect / aspect : 1;
}

float Camera::VerticalFieldOfView(float aspect) const {
  const float widening = Widening(aspect);
  if (widening == 1) return fieldOfView;
  // The tangent is widened, not the angle, since the visible extent goes with the tangent: 60
  // degrees widened by 2 becomes about 98, not 120.
  return glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView / 2)) * widening));
}

float Camera::OrthographicSize(float aspect) const { return orthographicSize * Widening(aspect); }

Viewpoint Camera::ViewpointFor(IVec2 pixelSize) const {
  const float aspect = float(pixelSize.x) / float(pixelSize.y), half = OrthographicSize(aspect);
  const Mat4 projection =
      orthographic ? glm::orthoLH_NO(-half * aspect, half * aspect, -half, half, nearClip, farClip)
                   : glm::perspectiveLH_NO(glm::radians(VerticalFieldOfView(aspect)), aspect, nearClip, farClip);
  // The columns are the camera's axes in the world. For a rotation the transpose is the inverse,
  // which turns world into camera space once the position is taken off.
  const glm::mat3 axes = glm::mat3_cast(GetNode().Rotation());
  return {.worldToClip = projection * glm::translate(Mat4(glm::transpose(axes)), -Position()),
          .eye = Position(),
          .right = axes[0],
          .up = axes[1],
          .forward = axes[2],
          .size = pixelSize,
          .outlinePixels = outlineScale * std::max(kThinnestOutlinePixels, kOutlinePixelsPerRow * float(pixelSize.y))};
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const {
  const Vec3 local = glm::inverse(GetNode().Rotation()) * (point - Position());
  const Vec2 half = HalfExtent(*this, local.z);
  // In perspective the extent is zero at the eye's own depth, so such a point is put in the middle
  // instead of being divided by zero.
  return {half.y == 0 ? Vec2(.5f) : Vec2(local) / half * .5f + .5f, local.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const {
  return Position() + GetNode().Rotation() * Vec3((Vec2(point) * 2.f - 1.f) * HalfExtent(*this, point.z), point.z);
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return WorldToViewportPoint(point) * Vec3(PixelSize(), 1); }

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const { return ViewportToWorldPoint(point / Vec3(PixelSize(), 1)); }

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Sideways steps per unit of depth, hence the extent at distance 1. Orthographic rays all run
  // straight ahead and differ only in origin.
  const Vec2 slope = orthographic ? Vec2(0) : (point / Vec2(PixelSize()) * 2.f - 1.f) * HalfExtent(*this, 1);
  return {ScreenToWorldPoint(Vec3(point, nearClip)), GetNode().Rotation() * glm::normalize(Vec3(slope, 1))};
}

void Camera::Render() {
  if (!target) return;
  const gl::Target& into = gl::TextureStorage::TargetOf(*target);
  DrawCamera(*this, into, LiveSmoothing());
}

std::shared_ptr<Texture> Camera::Capture(int width, int height, bool transparent) {
  // The aspect comes from this size, not from PixelSize, and a width or height below 1 becomes 1.
  const gl::Target picture = gl::Target::Create(glm::max(IVec2(width, height), 1));
  // As the screen is drawn: on the software renderer samples cost a saved portrait three times the finer layer's time.
  DrawCamera(*this, picture, background.WithAlpha(transparent ? 0 : 1), LiveSmoothing());
  return Texture::Create(picture.Read(), AlphaMode::Premultiplied);
}

}  // namespace nuvo
