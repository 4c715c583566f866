/*
 * Runs the dance designer, where moves from a list are put into slots by a tap or a drag. GameData
 * holds the state they share: the move of each slot, the slot nodes and the signals between the
 * views. A tapped move goes through GameData to the manager, which flies a copy of its picture and
 * then tells the slot to take the move; a dropped one is handed to GameData with the camera and
 * the dragged node. Changes to the slots end with checkDesignDanceOverSignal, on which the manager
 * counts the filled slots and sets the OK button.
 */
#include "minigames/stage/show/DesignDanceViews.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "minigames/stage/show/ShowSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr float kSlideSeconds = 0.2f, kFlySeconds = 0.3f;

// Valid moves are 0 to 7. The negative values used as selections, -1 and -100, therefore match no
// valid move and serve to clear the highlight.
bool IsMove(int move) { return move >= 0 && move < 8; }
bool IsSlot(int slot) { return slot >= 0 && slot < DanceData::kDanceSlots; }

Camera* UICameraOf(const Node& node) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  return canvas ? canvas->GetCamera() : nullptr;
}

/// Puts the node under the finger, where it was in depth, moved by an offset in
/// its own space.
void FollowFinger(Node& node, Vec2 screen, Vec3 offset) {
  // The node's own screen depth is reused for the finger's point, so a drag shifts it across the
  // view without bringing it nearer or farther. The offset is scaled and turned into world space:
  // 10 units up at a world scale of 0.01 become 0.1 along the node's own up axis.
  Camera* camera = UICameraOf(node);
  if (!camera) return;
  const float depth = camera->WorldToScreenPoint(node.Position()).z;
  node.SetPosition(camera->ScreenToWorldPoint({screen, depth}) + node.Rotation() * (offset * node.WorldScale()));
}

/// Screen pixels to a unit of the canvas, asked again at each press since the
/// window may have changed.
float ScreenUIFactorOf(const Node& node) {
  // A screen 1080 pixels wide over a canvas 720 units wide gives 1.5. Without a canvas, or with
  // one of no width, the factor is 1, which also avoids a division by zero.
  const Ref<Canvas> canvas = Canvas::Of(node);
  const float width = canvas ? canvas->GetNode().GetRect().Size().x : 0;
  return width > 0 ? float(Screen::Width()) / width : 1;
}

}  // namespace

NUVO_COMPONENT(DesignDanceManagerView, danceListParent, skillListParent, buttonsParent, designDanceOkButton, showPosY,
               hidePosY, secondStep, secondHandParent, tipShield, effectParent, particleEffect);
NUVO_COMPONENT(DesignDanceSkillItemView, targetAnimIndex, isAdvanced, isFirstSkill, targetMoveObj, targetDragParent,
               useScale, targetScale, offSetPos, selectEffectObj, imageShield, dragAngel);
NUVO_COMPONENT(DesignDanceListItemView, targetIndex, targetAnimIndex, isInit, tipEffectObj, selectEffectObj,
               deleteButton, targetDragParent, offsetPos, imageShield);
NUVO_COMPONENT(DesignDanceListItemRemoveView, targetIndex);

// ---- The panel

void DesignDanceManagerView::OnRegister() {
  if (secondStep) secondStep->SetActive(false);
  processDanceStepSignal->Listen(this, &DesignDanceManagerView::OnStep);
  gameData->checkDesignDanceOverSignal.Listen(this, &DesignDanceManagerView::CheckDesignDanceOverEvent);
  gameData->initDanceListItemDataSignal.Listen(this, &DesignDanceManagerView::OnTapPlacement);
  gameData->curDanceListIndex = 0;
  if (danceListParent) danceListParent->SetLocalPosition({danceListParent->LocalPosition().x, hidePosY, 0});
  if (skillListParent) skillListParent->SetLocalPosition({skillListParent->LocalPosition().x, -(hidePosY + 10), 0});
  // The button starts deaf to touches, its children included. CheckDesignDanceOverEvent later
  // switches only the button's own graphic.
  if (designDanceOkButton)
    for (const Ref<Graphic>& graphic : designDanceOkButton->GetAllInChildren<Graphic>(Inactive::Include))
      graphic->takesTouches = false;
  OnStep(DanceStep::None);
}

void DesignDanceManagerView::OnStep(DanceStep step) {
  isSelfStep = step == DanceStep::DesignDance;
  const float y = isSelfStep ? showPosY : hidePosY;
  // The list of moves lies below the centre, so its height is mirrored: with the default 325 it
  // slides to -340, and with 450 to -465.
  if (skillListParent) MoveAxisTo(skillListParent, Space::Local, Axis::Y, -(y + 15), kSlideSeconds);
  if (buttonsParent) MoveAxisTo(buttonsParent, Space::Local, Axis::Y, y, kSlideSeconds);
  // The slots stay in view while the dance is played, although the list of moves and the buttons
  // leave.
  const bool slotsShown = isSelfStep || step == DanceStep::PlayDance;
  if (danceListParent)
    MoveAxisTo(danceListParent, Space::Local, Axis::Y, slotsShown ? showPosY : hidePosY, kSlideSeconds);
  if (isSelfStep) {
    // No move has this number, so every listening move of the list drops its highlight when the
    // step opens.
    gameData->curDanceSkillSelectSignal.Dispatch(-1);
    if (recordStateModel->ShowTeachStep == 0) Run(StartShowDragTip(), "StartShowDragTip");
    return;
  }
  gameData->IsTeachStep = false;
  if (step == DanceStep::PlayDance) {
    gameData->curDanceSkillIndex = -100;
    gameData->curDanceSkillSelectSignal.Dispatch(-100);
  }
}

void DesignDanceManagerView::CheckDesignDanceOverEvent() {
  if (!designDanceOkButton) return;
  const auto& slots = gameData->designDanceDataArray;
  // Slots add themselves to listAvailableDanceItem when they register, so the target is the number
  // of slots present: with five of them, four moves are not enough.
  const int filled = int(std::ranges::count_if(slots, [](int move) { return move >= 0; }));
  const bool ready = filled == int(gameData->listAvailableDanceItem.size());
  const Ref<Node> button = designDanceOkButton;
  const Ref<Node> cover = button->ChildCount() > 0 ? button->Child(0) : Ref<Node>();
  if (const Ref<Graphic> graphic = button->Get<Graphic>()) graphic->takesTouches = ready;
  // The pulse started at the end of this method has no end of its own. It must be cancelled before
  // the scale is set, or it would go on overwriting it.
  CancelTweens(button.Get());
  if (!ready) {
    button->SetLocalScale(Vec3(1));
    if (cover) cover->SetLocalScale(Vec3(1));
    return;
  }
  button->SetLocalScale(Vec3(0));
  if (cover) cover->SetLocalScale(Vec3(0));
  if (particleEffect)
    if (const Ref<Node> burst = particleEffect->Instantiate(button->Parent().Get())) {
      burst->layer = button->layer;
      burst->SetPosition(button->Position());
      burst->SetLocalScale(Vec3(1));
    }
  // The pulse is chained to the end of the pop, because two tweens on the same scale would fight.
  // The button is tested again since a second passes before the callback runs.
  ScaleTo(button, Vec3(1), 1, Ease::OutElastic).OnComplete([button] {
    if (button) ScaleTo(button, Vec3(1.1f), 1).From(Vec3(1)).PingPong();
  });
}

void DesignDanceManagerView::OnTapPlacement(const DesignDanceEffectData& placement) {
  if (!placement.fromTrans || !placement.toTrans) return;
  // A copy flies while the picture in the list stays where it is. The copy replaces fromTrans in
  // the flight data, so that ProcessEffectFinished destroys the copy and not the list's picture.
  DesignDanceEffectData flight = placement;
  const Ref<Node> copy = Node::Create("FlyingMove", effectParent ? effectParent.Get() : &GetNode());
  copy->layer = placement.fromTrans->layer;
  copy->GetRect().SetSize(placement.fromTrans->GetRect().Size());
  copy->Add<Image>()->sprite = placement.targetImage;
  // The copy passes over the slots and the list, and must not catch touches meant for them.
  copy->Get<Image>()->takesTouches = false;
  copy->SetPosition(placement.fromTrans->Position());
  copy->SetLocalScale(Vec3(1));
  flight.fromTrans = copy;
  Run(ProcessEffectFinished(std::move(flight)));
}

// The placement is taken by value because the routine outlives the signal that brought it. The
// slot receives its move only after the flight, and the check comes last so that its count
// includes that move.
Routine DesignDanceManagerView::ProcessEffectFinished(DesignDanceEffectData placement) {
  if (placement.toTrans) MoveTo(placement.fromTrans, placement.toTrans->Position(), kFlySeconds);
  co_await Seconds(kFlySeconds);
  gameData->initDanceListItemSignal.Dispatch(placement.targetIndex, placement.targetImage, placement.targetAnimIndex,
                                             placement.isAdvanced);
  if (placement.fromTrans) placement.fromTrans->Destroy();
  gameData->checkDesignDanceOverSignal.Dispatch();
}

Ref<Image> DesignDanceManagerView::GridImage() const {
  if (!skillListParent) return {};
  const Ref<GridLayout> grid = skillListParent->GetInChildren<GridLayout>(Inactive::Include);
  return grid ? grid->Get<Image>() : nullptr;
}

// The first-time hint, which holds the panel until ShowTeachStep leaves 0. IsTeachStep is raised
// before the first wait, so that presses on moves other than the first are already ignored while
// the panel slides in.
Routine DesignDanceManagerView::StartShowDragTip() {
  gameData->IsTeachStep = true;
  if (tipShield) tipShield->SetActive(true);
  // Longer than the slide of 0.2 seconds, so the hand below is placed on the first move where it
  // has come to rest.
  co_await Seconds(0.3f);
  const Ref<GridLayout> grid = skillListParent ? skillListParent->GetInChildren<GridLayout>() : nullptr;
  if (const Ref<Image> image = GridImage()) image->takesTouches = false;
  if (secondStep) secondStep->SetActive(true);
  if (secondHandParent) {
    if (grid && grid->GetNode().ChildCount() > 0) secondHandParent->SetPosition(grid->GetNode().Child(0)->Position());
    secondHandParent->SetActive(true);
  }
  while (recordStateModel->ShowTeachStep == 0) co_await NextFrame();
  // The wait above ends when a tap on a move raises ShowTeachStep to 1 in
  // DesignDanceSkillItemView::OnPointerUp.
  if (secondHandParent) secondHandParent->SetActive(false);
  if (secondStep) secondStep->SetActive(false);
  if (tipShield) tipShield->SetAsLastSibling();
  co_await NextFrame();
  if (tipShield) tipShield->SetActive(false);
  gameData->IsTeachStep = false;
  if (const Ref<Image> image = GridImage()) image->takesTouches = true;
}

// ---- A move of the list

void DesignDanceSkillItemView::OnRegister() {
  // From here on targetMoveObj is set, and the drag methods use it without a test. Its parent and
  // scale are recorded now, before a drag changes them.
  if (!targetMoveObj) targetMoveObj = GetNode();
  targetRecordParent_ = targetMoveObj->Parent();
  recordScale_ = targetMoveObj->LocalScale();
  if (imageShield) imageShield->SetActive(false);
  gameData->curDanceSkillSelectSignal.Listen(this, &DesignDanceSkillItemView::OnMoveSelected);
}

std::shared_ptr<Sprite> DesignDanceSkillItemView::Picture() const {
  const Ref<Image> image = targetMoveObj ? targetMoveObj->Get<Image>() : nullptr;
  return image ? image->sprite : nullptr;
}

void DesignDanceSkillItemView::OnPointerDown(const PointerEvent&) {
  gameData->ScreenUIFactor = ScreenUIFactorOf(GetNode());
  // Sampled once at the press, so that the whole gesture follows one rule even if the hint ends
  // before the finger lifts. 0 means the hint is up: drags do nothing and only the first move
  // answers.
  teachStep_ = gameData->IsTeachStep ? 0 : 1;
  if (teachStep_ == 0 && !isFirstSkill) return;
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  if (imageShield) imageShield->SetActive(true);
}

void DesignDanceSkillItemView::OnBeginDrag(const PointerEvent& event) {
  draged_ = true;
  // From the press: a drag begins only once the finger has gone some way, and on a slow machine that way may be all
  // of it, in the same frame as the first move.
  startDragPos_ = event.pressPosition;
  dragDir_ = DragDirection::None;
}

void DesignDanceSkillItemView::OnDrag(const PointerEvent& event) {
  if (teachStep_ == 0) return;
  // Once the drag is vertical the picture simply follows; once it is horizontal this view leaves
  // it alone. The direction holds until the next OnBeginDrag.
  if (dragDir_ == DragDirection::Vertical) return FollowFinger(*targetMoveObj, event.position, offSetPos);
  if (dragDir_ != DragDirection::None) return;
  const Vec2 moved = event.position - startDragPos_;
  // Compares squared lengths, so the finger must be more than 2 pixels from the press before a
  // direction is chosen.
  if (glm::dot(moved, moved) <= 4) return;
  // The angle from the horizontal, between 0 and 90 whichever way the finger went. With dragAngel
  // at 45, a move of (30, 40) gives about 53 degrees and lifts the picture, while (40, 30) gives
  // about 37 and leaves it in the list.
  const float degrees = glm::degrees(std::atan2(std::abs(moved.y), std::abs(moved.x)));
  dragDir_ = degrees > dragAngel ? DragDirection::Vertical : DragDirection::Horizontal;
  if (dragDir_ != DragDirection::Vertical) return;
  if (useScale) targetMoveObj->SetLocalScale(targetScale);
  if (targetDragParent) targetMoveObj->SetParent(targetDragParent.Get());
  // Placed at once, since the event that settles the direction may also be the last of the drag.
  FollowFinger(*targetMoveObj, event.position, offSetPos);
}

void DesignDanceSkillItemView::OnEndDrag(const PointerEvent&) {
  if (teachStep_ == 0) return;
  if (dragDir_ == DragDirection::Vertical) {
    if (useScale) targetMoveObj->SetLocalScale(recordScale_);
    // The drop is judged with the picture still where it was let go, so ReturnPicture has to come
    // after this.
    if (Camera* camera = UICameraOf(*targetMoveObj); camera && IsMove(targetAnimIndex))
      gameData->CheckDanceListItemInitDis(*camera, *targetMoveObj, Picture(), targetAnimIndex, isAdvanced);
    gameData->checkDesignDanceOverSignal.Dispatch();
  }
  ReturnPicture();
}

void DesignDanceSkillItemView::ReturnPicture() {
  if (targetMoveObj.Get() == &GetNode()) return;
  // The picture's home is the origin of its recorded parent, so it is put back at zero and no
  // earlier position is restored.
  if (targetRecordParent_) targetMoveObj->SetParent(targetRecordParent_.Get(), Keep::Local);
  targetMoveObj->SetLocalPosition(Vec3(0));
}

void DesignDanceSkillItemView::OnPointerUp(const PointerEvent&) {
  if (imageShield) imageShield->SetActive(false);
  // A release that ends a drag is not a tap. The flag is cleared in the same step, so the next
  // press starts afresh.
  if (std::exchange(draged_, false)) return;
  if (teachStep_ == 0 && !isFirstSkill) return;
  gameData->curDanceSkillSelectSignal.Dispatch(targetAnimIndex);
  gameData->curDanceSkillIndex = targetAnimIndex;
  gameData->CheckDanceListItemInitDisByPress(*targetMoveObj, Picture(), targetAnimIndex, isAdvanced);
  gameData->curDanceShowAnimSignal.Dispatch(targetAnimIndex);
  // Ends the hint: StartShowDragTip waits for this value to change.
  if (recordStateModel->ShowTeachStep == 0) recordStateModel->ShowTeachStep = 1;
}

void DesignDanceSkillItemView::OnMoveSelected(int move) {
  isSelected_ = move == targetAnimIndex;
  // A move that is already highlighted keeps its running countdown; choosing it again does not
  // refill it.
  if (isSelected_ && !processSelectEffect_) {
    Run(ShowSelectEffect(), "ShowSelectEffect");
  } else if (!isSelected_) {
    processSelectEffect_ = false;
    if (selectEffectObj) selectEffectObj->fillAmount = 0;
  }
}

Routine DesignDanceSkillItemView::ShowSelectEffect() {
  // This flag is also the stop switch: OnMoveSelected clears it when another move is chosen, and
  // the loop ends. Until then the loop goes on even after the ring is empty.
  processSelectEffect_ = true;
  if (selectEffectObj) selectEffectObj->fillAmount = 1;
  while (processSelectEffect_) {
    // An eighth of the ring goes each second, whatever the frame rate: after two seconds 0.75 is
    // left.
    if (selectEffectObj)
      selectEffectObj->fillAmount = std::clamp(selectEffectObj->fillAmount - 0.125f * Time::Delta(), 0.f, 1.f);
    co_await NextFrame();
  }
}

// ---- A slot

void DesignDanceListItemView::OnRegister() {
  // The index addresses the shared arrays, so a slot with a bad one listens to nothing and leaves
  // them untouched.
  if (!IsSlot(targetIndex)) return;
  gameData->initDanceListItemSignal.Listen(this, &DesignDanceListItemView::OnInit);
  gameData->curDanceListSelectByIndexSignal.Listen(this, &DesignDanceListItemView::OnSelectByIndex);
  gameData->setDanceItemListItemDataSignal.Listen(this, &DesignDanceListItemView::OnSetData);
  processDanceStepSignal->Listen(this, &DesignDanceListItemView::OnStep);
  for (const Ref<Node>& marker : {tipEffectObj, selectEffectObj, deleteButton})
    if (marker) marker->SetActive(false);
  // Where the slot returns after a drag, recorded while it is still in its place.
  targetRecordParent_ = GetNode().Parent();
  recordPos_ = GetNode().LocalPosition();
  // A preset move counts only if isInit is set and its number is valid; otherwise the slot starts
  // empty, whatever the array held before.
  gameData->designDanceDataArray[targetIndex] =
      isInit && IsMove(targetAnimIndex) ? targetAnimIndex : DanceData::kNoMove;
  gameData->designDanceAdvancedArray[targetIndex] = false;
  gameData->danceListItemPosArray[targetIndex] = GetNode();
  // Listed once even if the slot registers again, because the check for the OK button compares the
  // number of filled slots with the size of this list.
  if (!std::ranges::count(gameData->listAvailableDanceItem, targetIndex))
    gameData->listAvailableDanceItem.push_back(targetIndex);
}

// The shared array decides, not isInit, so a change made there by others counts at once.
bool DesignDanceListItemView::Holds() const { return gameData->designDanceDataArray[targetIndex] >= 0; }

void DesignDanceListItemView::ShowPicture(std::shared_ptr<Sprite> sprite) {
  const Ref<Image> image = Get<Image>();
  if (!image) return;
  image->sprite = std::move(sprite);
  // Without a picture the image is made fully transparent instead of being switched off.
  image->color = image->sprite ? Color::White() : Color{1, 1, 1, 0};
}

void DesignDanceListItemView::OnInit(int slot, std::shared_ptr<Sprite> sprite, int move, bool advanced) {
  if (slot != targetIndex || !IsMove(move)) return;
  ShowPicture(std::move(sprite));
  targetAnimIndex = gameData->designDanceDataArray[slot] = move;
  gameData->designDanceAdvancedArray[slot] = advanced;
  isInit = true;
  if (selectEffectObj) selectEffectObj->SetActive(true);
  if (deleteButton) deleteButton->SetActive(true);
  gameData->curDanceListIndex = slot;
  if (tipEffectObj) tipEffectObj->SetActive(true);
  // Sent after this slot has taken its move, so that the other slots put out their tips and only
  // the last one filled shows it.
  gameData->curDanceListSelectByIndexSignal.Dispatch(slot);
}

void DesignDanceListItemView::OnSelectByIndex(int slot) {
  if (gameData->curDanceStep == DanceStep::DesignDance && tipEffectObj) tipEffectObj->SetActive(slot == targetIndex);
  if (slot == targetIndex) gameData->curDanceListIndex = targetIndex;
}

void DesignDanceListItemView::OnSetData(int slot, std::shared_ptr<Sprite> sprite) {
  if (slot != targetIndex) return;
  // The signal carries only the picture, so whoever sends it must have written the move into the
  // array first. A null picture empties the slot even if the array still holds a move.
  targetAnimIndex = gameData->designDanceDataArray[slot];
  if (targetAnimIndex >= 0 && sprite) {
    ShowPicture(std::move(sprite));
    isInit = true;
    ShowMarkers(true);
    return;
  }
  gameData->designDanceDataArray[slot] = targetAnimIndex = DanceData::kNoMove;
  ShowPicture(nullptr);
  for (const Ref<Node>& marker : {tipEffectObj, selectEffectObj, deleteButton})
    if (marker) marker->SetActive(false);
  isInit = false;
}

void DesignDanceListItemView::ShowMarkers(bool designing) {
  const bool holds = Holds();
  // Three conditions must hold for the tip: the designing step, a move in the slot, and this slot
  // being the current one.
  if (tipEffectObj) tipEffectObj->SetActive(designing && holds && gameData->curDanceListIndex == targetIndex);
  if (selectEffectObj) selectEffectObj->SetActive(designing && holds);
  if (deleteButton) deleteButton->SetActive(designing && holds);
}

void DesignDanceListItemView::OnStep(DanceStep step) {
  // Empty slots have no markers to change. Steps other than designing and playing leave the
  // markers as they are.
  if (!Holds()) return;
  if (step == DanceStep::DesignDance) ShowMarkers(true);
  if (step == DanceStep::PlayDance) ShowMarkers(false);
}

void DesignDanceListItemView::OnPointerDown(const PointerEvent&) {
  if (gameData->curDanceStep != DanceStep::DesignDance) return;
  gameData->ScreenUIFactor = ScreenUIFactorOf(GetNode());
  if (imageShield) imageShield->SetActive(true);
  soundManager->PlaySound(CustomSoundMapping::Map().CategoryItemButtonClick, SoundLayer::Main, false);
}

void DesignDanceListItemView::OnPointerUp(const PointerEvent&) {
  if (gameData->curDanceStep == DanceStep::DesignDance && imageShield) imageShield->SetActive(false);
}

void DesignDanceListItemView::OnBeginDrag(const PointerEvent& event) {
  // Decided once for the whole drag: an empty slot, or one outside the designing step, stays put,
  // and OnDrag and OnEndDrag then do nothing.
  dragging_ = gameData->curDanceStep == DanceStep::DesignDance && Holds();
  if (!dragging_) return;
  for (const Ref<Node>& marker : {tipEffectObj, selectEffectObj, deleteButton})
    if (marker) marker->SetActive(false);
  startDragPos_ = event.pressPosition;
  if (targetDragParent) GetNode().SetParent(targetDragParent.Get());
}

void DesignDanceListItemView::OnDrag(const PointerEvent& event) {
  if (dragging_) FollowFinger(GetNode(), event.position, offsetPos);
}

void DesignDanceListItemView::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(dragging_, false)) return;
  const Vec2 moved = event.position - startDragPos_;
  // More than 50 pixels from the press, compared as squares. A drag of (30, 40) is exactly 50, so
  // it changes nothing and the slot just springs back.
  if (glm::dot(moved, moved) > 2500)
    if (Camera* camera = UICameraOf(GetNode())) {
      // Needs the node where it was dropped, so it runs before the slot goes home.
      gameData->CheckChangeDanceListItemData(*camera, targetIndex, GetNode());
      gameData->checkDesignDanceOverSignal.Dispatch();
    }
  if (targetRecordParent_) GetNode().SetParent(targetRecordParent_.Get(), Keep::Local);
  // recordPos_ is relative to the recorded parent, so the parent must be restored first. The
  // markers follow from what the array holds after the drop, and stay hidden if the slot is now
  // empty.
  GetNode().SetLocalPosition(recordPos_);
  ShowMarkers(true);
}

void DesignDanceListItemRemoveView::OnPointerClick(const PointerEvent&) {
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  // The null picture makes OnSetData clear the array entry and the markers; the check then sees
  // one move fewer.
  gameData->setDanceItemListItemDataSignal.Dispatch(targetIndex, nullptr);
  gameData->checkDesignDanceOverSignal.Dispatch();
}

}  // namespace nuvo
