/*
 * Holds the buttons of the makeup panel: one for categories and three kinds for items. Paint and
 * painting items only announce themselves when clicked, and do their work once the selection is
 * reported back; wearable items change the girl's clothes directly from the click. A painting goes
 * one step further, since its material has to be loaded before the decal can be laid on her face.
 * Painting and wearable items pay coins and report finished categories through their ledger.
 */
#include "minigames/beauty/makeup/MakeupButtons.h"

#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/makeup/MakeupScene.h"
#include "minigames/beauty/makeup/MakeupSignals.h"

namespace nuvo {
namespace {

constexpr std::string_view kDecalSlot = "_DetailTex3";

}  // namespace

void GameMakeupCategoryView::OnClick() {
  PlayClickSound();
  createUICategoryItemsSignal->Dispatch(selfCategoryData);
}

void GameMakeupCategoryView::OnSelected() {
  hideDragToolSignal->Dispatch();
  MakeupScene::TurnGirlToCamera(*dressController);
}

DressController& MakeupItemView::Owner() const { return *dressController; }

void MakeupItemView::Select() { itemSelectSignal->Dispatch(clothAssetData); }

void MakeupItemView::FrameFace() {
  const AssetCategoryType category = clothAssetData->targetCategoryType;
  MakeupScene::MoveCamera(GameData::GetCategoryTypeCamPos(category), GameData::GetCategoryTypeCamView(category));
  MakeupScene::TurnGirlToCamera(Owner());
}

void GameMakeupPaintItemView::OnClick() {
  PlayClickSound();
  Select();
}

void GameMakeupPaintItemView::OnSelectionReported(bool changed) {
  // A repeated report for an item that is already chosen must not move the camera or bring the
  // tool again.
  if (!changed || !IsWorn()) return;
  FrameFace();
  initMakeupDragToolSignal->Dispatch(clothAssetData);
}

// The second icon is the wand. An item with a single icon gets no sprite, and the image is
// disabled rather than drawn blank.
void GameMakeupLipGlossItemView::OnIconArrived() {
  const auto& icons = clothAssetData->targetIcons;
  mTargetImage2->sprite = icons.size() > 1 ? Sprite::Create(icons[1]) : nullptr;
  mTargetImage2->SetEnabled(mTargetImage2->sprite != nullptr);
}

void GameMakeupLipGlossItemView::OnSelectionReported(bool changed) {
  mTargetImage2->GetNode().SetActive(!IsWorn());
  GameMakeupPaintItemView::OnSelectionReported(changed);
}

void GameMakeupPaintingItemView::OnRegister() {
  resultMaterialSignal->Listen(this, &GameMakeupPaintingItemView::AddPaintingImage);
}

// The decal outlives this panel, so a newly built button finds out from lastPaintingData whether
// its picture is the one on her face.
void GameMakeupPaintingItemView::OnIconArrived() { Mark(gameData->lastPaintingData == clothAssetData->targetAssetId); }

void GameMakeupPaintingItemView::OnClick() {
  PlayClickSound();
  // Without a face to draw on, nothing may be selected or removed. RemovePaintingImage depends on
  // this check, as it uses the face material without testing it.
  if (!FaceMaterial()) return;
  if (!IsWorn()) return Select();
  Mark(false);
  RemovePaintingImage();
}

// Pays and asks for the material; the picture itself is laid on in AddPaintingImage when the
// result arrives. Reports that change nothing pass through as well, but PayFirstUse pays an item
// only once.
void GameMakeupPaintingItemView::OnSelectionReported(bool) {
  if (!IsWorn()) return;
  ledger_.PayFirstUse(*clothAssetData);
  ledger_.ReportFinished(clothAssetData->targetCategoryType);
  FrameFace();
  requestMaterialSignal->Dispatch(clothAssetData);
}

void GameMakeupPaintingItemView::AddPaintingImage(const std::shared_ptr<NuvoAssetData>& item) {
  // By the time it has loaded, the player may have chosen another.
  if (!IsWorn() || item->targetAssetId != clothAssetData->targetAssetId) return;
  const std::shared_ptr<Texture> decal = MakeupScene::PictureOf(*item);
  const std::shared_ptr<Material> face = FaceMaterial();
  // Tested before anything is written, so lastPaintingData and the ledger never name a picture
  // that could not be shown.
  if (!decal || !face) return;
  playChataterAnimationSignal->Dispatch(gameData->CA_Face_Lianhui);
  gameData->lastPaintingData = item->targetAssetId;
  face->SetTexture(kDecalSlot, decal);
  ledger_.Record(*item);
}

void GameMakeupPaintingItemView::RemovePaintingImage() {
  gameData->lastPaintingData.clear();
  FaceMaterial()->SetTexture(kDecalSlot, nullptr);
  ledger_.Forget(clothAssetData->targetCategoryType);
}

// Looks for the first mesh whose material has the decal slot. The search reads shared materials
// and asks for an own one only on the mesh that matches, so the decal is not written into a
// material that other meshes use.
std::shared_ptr<Material> GameMakeupPaintingItemView::FaceMaterial() const {
  const Ref<Node> girl = Owner().mCharacterTrans;
  if (!girl) return nullptr;
  for (const Ref<SkinnedMeshRenderer>& mesh : girl->GetAllInChildren<SkinnedMeshRenderer>())
    if (const auto material = mesh->SharedMaterial(); material && material->HasProperty(kDecalSlot))
      return mesh->OwnMaterial();
  return nullptr;
}

// Acts as a switch: a worn item is taken off without pay, another is paid for on its first use and
// requested. The category is reported finished later, once the item is reported as worn.
void GameMakeupWearItemView::OnClick() {
  PlayClickSound();
  const Ref<CharacterController> girl = Owner().CurrentCharacter();
  if (!girl) return;
  if (IsWorn()) return girl->RemoveClothByClothAssetData(clothAssetData->targetAssetId, false);
  ledger_.PayFirstUse(*clothAssetData);
  FrameFace();
  girl->RequestNewClothByClothAssetData(clothAssetData->targetAssetId, false);
}

void GameMakeupWearItemView::OnSelectionReported(bool) {
  if (IsWorn()) ledger_.ReportFinished(clothAssetData->targetCategoryType);
}

NUVO_COMPONENT(GameMakeupCategoryView);
NUVO_COMPONENT(GameMakeupPaintItemView);
NUVO_COMPONENT(GameMakeupLipGlossItemView, mTargetImage2);
NUVO_COMPONENT(GameMakeupPaintingItemView);
NUVO_COMPONENT(GameMakeupWearItemView);

}  // namespace nuvo
