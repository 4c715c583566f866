// The part of DressupSceneManager that answers pinches, drags and taps.

#include "characters/dressing/CharacterController.h"
#include "characters/dressup/DressupSceneManager.h"
#include "characters/panel/PanelSignals.h"
#include "engine/core/Log.h"
#include "engine/input/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "game/flow/GameMainController.h"
#include "game/registry/GameData.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

constexpr float kZoomSpeed = 0.8f, kSettleSpeed = 1.7f;
constexpr float kDegreesPerUnit = -0.5f;
/// How far the doll can be lowered and raised when the camera is nearest.
constexpr float kMostLowered = 0.8f, kMostRaised = 6;

/// Where the ray through a screen point reaches a world depth.
Vec3 GetWorldPos(const Camera& camera, Vec2 screenPoint, float z) {
  const Ray ray = camera.ScreenPointToRay(screenPoint);
  return ray.origin + ray.direction * ((z - ray.origin.z) / ray.direction.z);
}

}  // namespace

void DressupSceneManager::ProcessPinchGesture(const PinchGesture& pinch) {
  if (pinch.phase != GesturePhase::Updated) {
    isInterfaceTouched_ = pinch.phase == GesturePhase::Started && mainController->IsCanvasTouched();
    return;
  }
  if (isInterfaceTouched_ || !mSceneRootTrans_) return;
  // As far for a pinch as on frames of 1/60 s: a long frame brings more of the pinch, not a longer one.
  const float step = pinch.delta * float(Engine::kFrameSeconds);
  Node& camera = mMainCamera_->GetNode();
  Vec3 place = camera.LocalPosition() - glm::normalize(mCameraFarPos_ - kCameraNear) * step * kZoomSpeed;
  place.x = std::clamp(place.x, kCameraFar.x, kCameraNear.x);
  place.z = std::clamp(place.z, kCameraNear.z, kCameraFar.z);
  camera.SetLocalPosition(place);
  if (step < 0)
    mSceneRootTrans_->SetLocalPosition(Lerp(mSceneRootTrans_->LocalPosition(), Vec3(0), -step * kSettleSpeed));
}

void DressupSceneManager::ProcessDragGesture(const DragGesture& drag) {
  if (drag.phase == GesturePhase::Ended) {
    isInterfaceTouched_ = false;
    grab_.reset();
    return;
  }
  if (drag.phase == GesturePhase::Started) {
    isInterfaceTouched_ = mainController->IsCanvasTouched();
    grab_ = GrabAt(drag);
  }
  // The start brings the finger's move until it was told from a tap: on a long frame, all of it.
  if (isInterfaceTouched_ || !gameData->dressCanDrag || !grab_ || !mCharacterTrans_) return;
  if (grab_->turns) return mCharacterTrans_->Rotate({0, drag.deltaMove.x * kDegreesPerUnit, 0});
  const float height = GetWorldPos(*mMainCamera_, drag.position, grab_->depth).y - grab_->height;
  mSceneRootTrans_->SetPosition({mSceneRootTrans_->Position().x, std::clamp(height, grab_->lowest, grab_->highest), 0});
}

std::optional<DressupSceneManager::Grab> DressupSceneManager::GrabAt(const DragGesture& drag) const {
  if (!mCharacterTrans_ || !gameData->dressCanDrag) return {};
  // What the finger pressed: on a long frame the drag is first seen far from there.
  const auto hit = Raycast(mMainCamera_->ScreenPointToRay(drag.startPosition), kAnyDistance, mMainCamera_->cullingMask);
  if (!hit || &hit->collider->GetNode() != mCharacterTrans_) return {};

  const Vec3 feet = mCharacterTrans_->Position();
  const float nearness =
      std::abs(kCameraFar.z - mMainCamera_->GetNode().LocalPosition().z) / (kCameraFar.z - kCameraNear.z);
  return Grab{.turns = std::abs(drag.deltaMove.x) > std::abs(drag.deltaMove.y),
              .depth = feet.z,
              .height = GetWorldPos(*mMainCamera_, drag.startPosition, feet.z).y - feet.y,
              .lowest = -kMostLowered * nearness,
              .highest = kMostRaised * nearness};
}

void DressupSceneManager::ProcessTapGesture(const TapGesture& tap) {
  if (!characterController || mainController->IsCanvasTouched()) return;
  const Ref<Node> tapped = WornMeshAt(tap.position);
  Log::Warning("Tapped Object : {}", tapped ? tapped->name : "null !");
  if (!tapped) return;
  for (const NuvoUICategoryData& category : GameData::SceneUIBigCategoryGroup()) {
    if (tapped->name.find(StringExtensions::ToLower(category.categoryName)) == std::string::npos) continue;
    if (category.categoryName != openCategory_) createItemsSignal->Dispatch(category);
    return;
  }
}

Ref<Node> DressupSceneManager::WornMeshAt(Vec2 screenPoint) const {
  // A baked mesh has the world's scale, which its collider would apply once more.
  const Vec3 scale = mCharacterTrans_->LocalScale();
  mCharacterTrans_->SetLocalScale(Vec3(1));
  std::vector<Ref<MeshCollider>> colliders;
  for (const auto& [category, meshes] : characterController->GetDressupSkinedMeshRendersDic()) {
    for (const Ref<SkinnedMeshRenderer>& mesh : meshes)
      if (mesh) colliders.emplace_back(mesh->GetNode().Add<MeshCollider>())->mesh = mesh->Bake();
  }
  mCharacterTrans_->SetLocalScale(scale);

  std::optional<RayHit> nearest;
  for (const Ref<MeshCollider>& collider : colliders) {
    const auto hit =
        collider->Raycast(mMainCamera_->ScreenPointToRay(screenPoint), nearest ? nearest->distance : kAnyDistance);
    if (hit) nearest = hit;
    collider->DestroyComponent();
  }
  return nearest ? Ref<Node>(nearest->collider->GetNode()) : nullptr;
}

}  // namespace nuvo
