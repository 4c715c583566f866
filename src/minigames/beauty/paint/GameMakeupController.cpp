/*
 * Routes the beauty scenes' calls to the surfaces they paint: a face, an eye area and the nails,
 * each with its own kit and step. A target gives a surface something to paint on, a step says what
 * to paint with, and strokes do nothing without a step. Several kits can stack up on one face,
 * each working on a copy of what the material showed before, so ResetMakeup has to follow those
 * copies back to the main girl's kit.
 */
#include "minigames/beauty/paint/GameMakeupController.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

namespace nuvo {
namespace {

/// Where a face's collider lies. The mesh itself is placed by its bones.
constexpr Vec3 kFaceColliderOffset{0, 0.0021f, -0.0007f};

std::shared_ptr<Mesh> MeshOf(const Ref<Node>& node) {
  const Ref<MeshRenderer> renderer = node ? node->Get<MeshRenderer>() : nullptr;
  return renderer ? renderer->mesh : nullptr;
}

}  // namespace

void GameMakeupController::SetMakeupTarget(Ref<Node> target, std::string_view textureProperty) {
  // The face takes its mesh from a prefab, whereas the eye area and the nails use the target's
  // own.
  if (target) face.Attach(*target, MeshOf(Instantiate("ModelPrefabs/head_mesh")), kFaceColliderOffset, textureProperty);
}

void GameMakeupController::SetMainGirlMakeupTarget(Ref<Node> target) {
  // Without this check, a call with an empty node would record whichever face is current as the
  // main girl's.
  if (!target) return;
  SetMakeupTarget(target);
  mainGirlFaceKit_ = face.kit;
}

void GameMakeupController::SetMakeupEyeShadowTarget(Ref<Node> target, std::string_view textureProperty) {
  if (target) eyeArea.Attach(*target, MeshOf(target), kFaceColliderOffset, textureProperty);
}

void GameMakeupController::SetNailsTarget(Ref<Node> target, int index, std::string_view textureProperty) {
  // `at` throws for an index outside the array.
  if (target) nails.at(index).Attach(*target, MeshOf(target), Vec3(0), textureProperty);
}

void GameMakeupController::SetMakeupData(const MakeupStepData& step) {
  // Clearing comes first, so `step` must not refer to a step that one of the surfaces holds.
  ClearMakeupData();
  face.SetStep(step);
}

void GameMakeupController::SetMakeupEyeShadowData(const MakeupStepData& step) {
  ClearMakeupData();
  eyeArea.SetStep(step);
}

void GameMakeupController::SetNailData(const MakeupStepData& step) {
  ClearMakeupData();
  for (PaintSurface& nail : nails) nail.SetStep(step);
}

void GameMakeupController::UpdateNailBrushSize(float size) {
  for (PaintSurface& nail : nails) nail.SetBrushSize(size);
}

void GameMakeupController::SetCurrentCanvasLayerId(int layerId) {
  if (face.kit) face.kit->SetCurrentCanvasLayer(layerId);
}

bool GameMakeupController::ProcessNailUpdate(Vec2 screenPoint, int index) {
  PaintSurface& nail = nails.at(index);
  return nail.step && nail.PaintAt(screenPoint);
}

void GameMakeupController::ResetCurrentStepType() {
  if (face.kit) face.kit->ResetCurrentLayer();
}

void GameMakeupController::ResetAll() {
  if (face.kit) face.kit->Reset();
}

void GameMakeupController::ResetMakeup() {
  // The same kit may occur twice here; its second Reset finds no painted area left.
  for (const auto& kit : {mainGirlFaceKit_, face.kit, mMainMakeupKit, eyeArea.kit})
    if (kit) kit->Reset();
  if (mainGirlFaceKit_ && IsCoveredByCopy(*mainGirlFaceKit_)) mainGirlFaceKit_->Reinstate();
}

bool GameMakeupController::IsCoveredByCopy(const NuvoMakeupPaintKit& kit) const {
  // Another kit on her face shows a copy of this one's pixels, or a copy of such a copy, paint and all.
  std::shared_ptr<Texture> shown = kit.ShownTexture();
  // Follows the copies down from the texture on show. If the slot holds C, made from B, made from
  // this kit's A, the first pass moves to B and the second finds A. A texture that neither kit
  // made ends the search, as does the kit's own texture being on show. The depth limit stops a
  // circle of copies.
  for (int depth = 0; shown && shown != kit.TargetTexture() && depth < 4; ++depth) {
    std::shared_ptr<Texture> copied;
    for (const auto& other : {face.kit, mMainMakeupKit})
      if (other && other->TargetTexture() == shown) copied = other->SourceTexture();
    if (copied == kit.TargetTexture()) return true;
    shown = copied;
  }
  return false;
}

void GameMakeupController::ClearMakeupData() {
  // This must run before the resets, since it reaches the textures through the steps.
  ClearMakupDataAssets();
  face.step.reset();
  eyeArea.step.reset();
}

void GameMakeupController::ClearMakupDataAssets() {
  if (face.step) face.step->UnloadTextures();
  if (eyeArea.step) eyeArea.step->UnloadTextures();
  for (PaintSurface& nail : nails) nail.step.reset();
}

void GameMakeupController::Clean() {
  ClearMakeupData();
  if (mMainMakeupKit) mMainMakeupKit->DropTools();
  if (eyeArea.kit) eyeArea.kit->DropTools();
  for (PaintSurface& nail : nails) {
    if (nail.kit) nail.kit->DropTools();
    nail.RemoveCollider();
  }
  eyeArea.RemoveCollider();
  face.RemoveCollider();
  face.target = nullptr;
}

NUVO_COMPONENT(GameMakeupController);

}  // namespace nuvo
