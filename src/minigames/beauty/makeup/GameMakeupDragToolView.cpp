/*
 * Turns a finger's drag into paint on the girl's face or eyelids. Init puts the chosen item on the
 * tool and slides it in; the first press asks for the item's pattern, InitPaintTexture passes the
 * answer on, and from then on OnDrag paints at the tool's tip. OnEndDrag books the stroke in the
 * ledger if some paint took. A new item resets pattern_, and Shape() takes the tool's place, tilt
 * and reach from category_.
 */
#include "minigames/beauty/makeup/GameMakeupDragToolView.h"

#include <algorithm>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/flow/GameMainController.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/makeup/MakeupScene.h"
#include "minigames/beauty/makeup/MakeupSignals.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "minigames/beauty/paint/GameMakeupSetupCommand.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {

// Kept outside the unnamed namespace because the header declares it by name for Shape().
struct MakeupToolShape {
  AssetCategoryType category;
  float standingY;
  /// From the finger to the tool's middle, and from there on to its tip.
  float reachX;
  float parkedDegrees = -90, heldDegrees = 305;

  // Parked lies 640 units to the left of this at the same height, so sliding in and out is a level
  // move.
  Vec3 Hidden() const { return {200, standingY, 0}; }
  Vec3 Parked() const { return {-440, standingY, 0}; }
  Vec3 Reach() const { return {reachX, 0, 0}; }
};

namespace {

using enum AssetCategoryType;

// Serves Shape() before the first Init, while category_ is still None.
constexpr MakeupToolShape kNoTool{None, 100, 0};
constexpr MakeupToolShape kTools[] = {{Makeup_Eyeline, 130, -120},
                                      {Makeup_EyeShadow, 100, -100},
                                      {Makeup_Lipstick, 120, -100},
                                      {Makeup_Lipgloss, 130, 80, 90, 145},
                                      {Makeup_Cheek, 100, -70}};

/// Of a tool's picture, as for every sprite.
constexpr float kPixelsPerUnit = 2;
constexpr float kSlideInSeconds = 0.3f, kSlideOutSeconds = 0.1f;

}  // namespace

void GameMakeupDragToolView::OnRegister() {
  // This node has an Image of its own, which SetHeld switches, so the search goes through the
  // children one by one.
  for (const Ref<Node>& child : GetNode().Children())
    if (!targetToolImage) targetToolImage = child->GetInChildren<Image>();
  parentTrans->SetActive(false);
  recordParentTrans_ = GetNode().Parent();
  GetNode().SetLocalPosition(Shape().Hidden());
  GetNode().SetLocalEuler({0, 0, Shape().parkedDegrees});

  initDragToolSignal->Listen(this, &GameMakeupDragToolView::Init);
  hideDragToolSignal->Listen(this, &GameMakeupDragToolView::HideDragTool);
  resultMaterialSignal->Listen(this, &GameMakeupDragToolView::InitPaintTexture);

  gameData->MakeupToolsRecordList.clear();
  gameData->MakeupToolsRecordNameList.clear();
  makeupController->ResetMakeup();
}

void GameMakeupDragToolView::OnUnRegister() {
  // The view may go while the tool is held, when SetHeld has the collider switched off.
  if (capsuleCollider_) capsuleCollider_->SetEnabled(true);
  if (item_) item_->CleanAll();
  if (!makeupController) return;
  makeupController->ClearMakeupData();
  if (hasTargets_) makeupController->Clean();
}

void GameMakeupDragToolView::Init(const Item& item) {
  if (item_ && item_->targetAssetId == item->targetAssetId) return;
  item_ = item;
  category_ = item->targetCategoryType;
  pattern_ = Pattern::NotAskedFor;
  // Tried again at each new item until a face or eyelid mesh has turned up.
  if (!hasTargets_) RegisterTargets();

  Node& tool = GetNode();
  // An earlier slide still running would pull the tool away from the place set below.
  CancelTweens(&tool);
  tool.SetLocalEuler({0, 0, Shape().parkedDegrees});
  tool.SetLocalPosition(Shape().Hidden());
  if (item->targetIcons.size() < 2 || !item->targetIcons[1]) return;
  targetToolImage->sprite = Sprite::Create(item->targetIcons[1], kPixelsPerUnit);
  targetToolImage->SetNativeSize();
  MoveLocalTo(tool, Shape().Parked(), kSlideInSeconds);
}

void GameMakeupDragToolView::RegisterTargets() {
  const Ref<Node> girl = dressController->mCharacterTrans;
  if (!girl) return;
  for (const Ref<SkinnedMeshRenderer>& mesh : girl->GetAllInChildren<SkinnedMeshRenderer>()) {
    const bool isFace = mesh->Name().find("head") != std::string::npos;
    const bool isLids = mesh->Name().find("eyeshadow") != std::string::npos;
    if (isFace) makeupController->SetMainGirlMakeupTarget(mesh->GetNode());
    if (isLids) makeupController->SetMakeupEyeShadowTarget(mesh->GetNode());
    hasTargets_ |= isFace || isLids;
  }
  capsuleCollider_ = girl->Get<CapsuleCollider>();
}

void GameMakeupDragToolView::HideDragTool() {
  // category_ is kept, so the tool slides out at its own height.
  item_ = nullptr;
  pattern_ = Pattern::NotAskedFor;
  MoveLocalTo(GetNode(), Shape().Hidden(), kSlideOutSeconds);
}

void GameMakeupDragToolView::InitPaintTexture(const Item& item) {
  // The answer may come after another item was chosen or the tool was put away, and its pattern
  // must not pass for the current item's.
  if (!item_ || item->targetAssetId != item_->targetAssetId) return;
  const std::shared_ptr<Texture> pattern = MakeupScene::PictureOf(*item);
  if (!pattern) return;
  makeupSetupSignal->Dispatch(category_, pattern);
  pattern_ = Pattern::Ready;
}

void GameMakeupDragToolView::OnPointerDown(const PointerEvent& event) {
  if (!item_) return;
  // Asked for at the first press only: later presses with the same item find pattern_ at Loading
  // or Ready, and Init leaves it alone when the same item is chosen again.
  if (pattern_ == Pattern::NotAskedFor) {
    pattern_ = Pattern::Loading;
    requestMaterialSignal->Dispatch(item_);
  }
  soundManager->PlaySound(CustomSoundMapping::Map().CategoryItemButtonClick, SoundLayer::Main, false);
  // SetHeld comes before Follow, since Follow measures the reach along the tool's held tilt.
  SetHeld(true);
  Follow(event);
  if (const Ref<CharacterController> girl = dressController->MainCharacter()) girl->MakeCharacterFaceToCamera();
}

void GameMakeupDragToolView::OnPointerUp(const PointerEvent&) {
  SetHeld(false);
  GetNode().SetLocalPosition(item_ ? Shape().Parked() : Shape().Hidden());
}

void GameMakeupDragToolView::OnBeginDrag(const PointerEvent&) {
  // Cleared before the item is checked, so that a stroke isn't paid for the success of the one
  // before.
  paintWorked_ = false;
  if (!item_) return;
  showToolTipSignal->Dispatch(None, false);
  MakeupScene::DismissHint(*gameData, category_);
  playChataterAnimationSignal->Dispatch(PaintsEyes() ? gameData->CA_Face_Closeeye : gameData->CA_Face_Stay);
}

void GameMakeupDragToolView::OnDrag(const PointerEvent& event) {
  if (!item_) return;
  Follow(event);
  if (pattern_ != Pattern::Ready) return;
  // Follow has put the tool's middle one reach from the finger, and the same step again gives the
  // tip. For Makeup_Eyeline that is 120 and 120, so the tip is 240 local units from the finger.
  const Vec3 tip = GetNode().ToWorld(Shape().Reach());
  const Vec2 pixel = GameMainController::UICamera()->WorldToScreenPoint(tip);
  if (!(PaintsEyes() ? makeupController->ProcessMakeupEyeShadowUpdate(pixel)
                     : makeupController->ProcessMakeupUpdate(pixel)))
    return;
  paintWorked_ = true;
  if (sparkles) {
    sparkles->GetNode().SetPosition(tip);
    sparkles->Play();
  }
}

void GameMakeupDragToolView::OnEndDrag(const PointerEvent&) {
  // Sent even when nothing was painted, because OnBeginDrag may have closed her eyes.
  playChataterAnimationSignal->Dispatch(PaintsEyes() ? gameData->CA_Face_Openeyes : gameData->CA_Face_Standby);
  if (!paintWorked_ || !item_) return;
  ledger_.PayFirstUse(*item_);
  ledger_.ReportFinished(category_);
  ledger_.Record(*item_);
}

void GameMakeupDragToolView::SetHeld(bool held) {
  Node& tool = GetNode();
  CancelTweens(&tool);
  // In this order the tool stays active, and so keeps the finger.
  if (held) parentTrans->SetActive(true);
  tool.SetParent(held ? parentTrans : recordParentTrans_, Keep::Local);
  parentTrans->SetActive(held);
  tool.SetLocalEuler({0, 0, held ? Shape().heldDegrees : Shape().parkedDegrees});
  tool.GetOrAdd<CanvasGroup>()->takesTouches = !held;
  Get<Image>()->SetEnabled(!held);
  if (capsuleCollider_) capsuleCollider_->SetEnabled(!held);
}

void GameMakeupDragToolView::Follow(const PointerEvent& finger) {
  Node& tool = GetNode();
  FollowFinger(tool, GameMainController::UICamera().Get(), finger.position);
  tool.SetPosition(tool.ToWorld(Shape().Reach()));
}

const MakeupToolShape& GameMakeupDragToolView::Shape() const {
  const MakeupToolShape* shape = std::ranges::find(kTools, category_, &MakeupToolShape::category);
  return shape != std::end(kTools) ? *shape : kNoTool;
}

// Picks both the surface to paint and whether her eyes close, so that the stroke and her face
// agree.
bool GameMakeupDragToolView::PaintsEyes() const { return category_ == Makeup_Eyeline || category_ == Makeup_EyeShadow; }

NUVO_COMPONENT(GameMakeupDragToolView, targetToolImage, parentTrans, sparkles);

}  // namespace nuvo
