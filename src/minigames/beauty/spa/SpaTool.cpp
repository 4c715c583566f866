/*
 * Gives the spa tools their shared handling: lifting into the drag layer, following the finger,
 * returning home, and reaching the girl and her face. Registration records the tool's resting pose
 * and parent, and the later moves read them back. Derived tools call these steps from their
 * pointer handlers, and must call the base OnRegister before using them. Finishing a treatment
 * goes out as a signal carrying the next category's name, to which the panel's buttons respond.
 */
#include "minigames/beauty/spa/SpaTool.h"

#include <algorithm>

#include "characters/dressing/GamePlayerDressController.h"
#include "characters/panel/PanelSignals.h"
#include "engine/input/Colliders.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "game/flow/GameMainController.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/spa/SpaFace.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {

void SpaTool::OnRegister() {
  Node& tool = GetNode();
  // This has to be read while the tool still rests on the plate, because it is the pose that
  // ChangeTransform(false) restores.
  record_ = {tool.LocalScale(), tool.LocalPosition(), tool.LocalRotation(), tool.Parent()};
  if (const Ref<CharacterController> girl = dressController->CurrentCharacter())
    girlCollider_ = girl->GetNode().Get<CapsuleCollider>();
  if (const Ref<Node> layer = Node::Find("Spa_ToolsDragParent")) dragLayer_ = layer->Get<Image>();
}

void SpaTool::OnUnRegister() {
  // The collider is switched on before its reference is dropped; a tool removed while it was off
  // would otherwise leave the girl without it.
  SetGirlCollider(true);
  girlCollider_ = nullptr;
  dragLayer_ = nullptr;
  record_.parent = nullptr;
}

void SpaTool::SetDragToolParent(bool held) {
  Node& tool = GetNode();
  if (!dragLayer_) return;
  // In this order the tool stays active, and so keeps the finger.
  if (held) dragLayer_->SetEnabled(true);
  // Keeping the world pose stops the tool from jumping on screen when its parent changes. Without
  // a drag layer the tool simply stays where it is.
  tool.SetParent(held ? Ref<Node>(&dragLayer_->GetNode()) : record_.parent, Keep::World);
  if (!held) dragLayer_->SetEnabled(false);
}

void SpaTool::HideTargetObjs(bool hide) {
  for (const Ref<Node>& object : hideObjs)
    if (object) object->SetActive(!hide);
}

void SpaTool::ChangeTransform(bool held, Vec2 screenPosition) {
  Node& tool = GetNode();
  if (!held) {
    // The recorded values are local to record_.parent, so they give the resting pose only when the
    // tool is under that parent.
    tool.SetLocalScale(record_.scale);
    tool.SetLocalRotation(record_.rotation);
    tool.SetLocalPosition(record_.position);
    return;
  }
  // Scale and angle come before the offset, since ToWorld applies them to it: at a changeScale of
  // 0.5, an offset of 100 moves the tool 50 of its parent's units away from the finger.
  tool.SetLocalScale(changeScale);
  tool.SetLocalEuler(changeAngle);
  FollowFinger(tool, GameMainController::UICamera().Get(), screenPosition);
  tool.SetPosition(tool.ToWorld(toolPosOffSet));
}

void SpaTool::SetBlocksRays(bool blocks) { GetNode().GetOrAdd<CanvasGroup>()->takesTouches = blocks; }

void SpaTool::SetGirlCollider(bool on) {
  if (girlCollider_) girlCollider_->SetEnabled(on);
}

void SpaTool::TurnGirlToCamera() {
  if (const Ref<CharacterController> girl = dressController->CurrentCharacter()) girl->MakeCharacterFaceToCamera();
}

void SpaTool::RequestClip(const NVAnimationData& clip) { requestPlayAnimationSignal->Dispatch(clip); }

Vec2 SpaTool::WorkingPoint() const {
  // toolRayPos is also in the tool's own space, so the working point moves with the tool's scale
  // and rotation.
  return Vec2(GameMainController::UICamera()->WorldToScreenPoint(GetNode().ToWorld(toolRayPos)));
}

std::optional<Vec2> SpaTool::UvAt(Vec2 pixel) const { return spaFace->UvAt(*makeupController, pixel); }

bool SpaTool::IsOver(AssetCategoryType category) const {
  return std::ranges::count(gameData->listSpaOverCategory, category) > 0;
}

void SpaTool::SelectNextCategory() {
  // The empty clip goes out first, so any clip requested by the next treatment's listeners comes
  // after it and is not overridden.
  RequestClip({});
  selectByNameSignal->Dispatch(GameData::GetNextSpaCategoryName(targetCategoryType));
}

void SpaTool::HideHint() {
  // When the game shuts down, the registry may be gone first.
  if (!gameData) return;
  gameData->isTipShow = false;
  showToolTipSignal->Dispatch(targetCategoryType, false);
}

NUVO_COMPONENT(SpaTool, targetCategoryType, hideObjs, changeScale, changeAngle, toolPosOffSet, toolRayPos);

}  // namespace nuvo
