/*
 * Runs the X-ray from scan to solved puzzle. A drag scrolls the picture windows and shows one
 * random fracture; touching its marker locks the tools, plays the bleeps and opens the panel with
 * the same index. Each piece that reaches its slot dispatches mBornValueAddSignal, which the
 * scanner counts. The last piece, the close button and the back key all end in
 * CloseBoneGameRoutine, which frees the tools and announces the cure only if the count is full.
 * Which puzzle is open is read from the panels' active state, not stored.
 */
#include "minigames/beauty/clinic/GameClinicMeachinView.h"

#include <array>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Colliders.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/registry/GameData.h"
#include "game/widgets/GameButtonSignals.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "minigames/beauty/clinic/ClinicSpots.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/FollowFinger.h"

namespace nuvo {
namespace {

using enum GameClinicItemId;

/// The scanner's picture sits up and to the left of the finger, so that the finger never hides the window.
constexpr Vec3 kScannerShift{-70, 70, 0};
/// Out of sight, until the scanner moves.
constexpr Vec2 kWindowAtRest{5, 5};
// Pieces needed for one puzzle. OnDrag also uses it as the number of digits to look for in a
// marker's name, so changing it affects both.
constexpr int kPieces = 3;
constexpr float kPanelSeconds = 0.5f, kSmallPanel = 0.1f, kScanSpeed = 1.3f, kAfterLastPiece = 0.5f;
constexpr float kFlyBackSeconds = 0.5f;
// Each is the wait before a bleep, so they sound 0.13, 0.38 and 0.62 seconds into the scan; with
// the pause after them the panel opens at 0.75.
constexpr float kBleeps[] = {0.13f, 0.25f, 0.24f};
constexpr float kAfterBleeps = 0.13f;

// Moves only the window's origin; its size, and so the magnification, stays as it was.
void MoveWindow(const Ref<RawImage>& image, Vec2 origin) {
  if (!image) return;
  image->uvRect.x = origin.x;
  image->uvRect.y = origin.y;
}

void ShowNode(const Ref<Node>& node, bool show) {
  if (node) node->SetActive(show);
}

/// A node's place on its canvas, with the canvas's middle at 0, wherever the node hangs.
Vec2 OnCanvas(const Node& node) {
  const Ref<Canvas> canvas = Canvas::Of(node);
  // Without a canvas the local position has to do.
  return canvas ? Vec2(canvas->GetNode().ToLocal(node.Position())) : Vec2(node.LocalPosition());
}

// A missing panel gives an empty reference, which ShowNode accepts.
Ref<Node> GrayOf(const Ref<Node>& panel) { return panel ? panel->FindChild("gray") : Ref<Node>(); }

}  // namespace

// ---- The scanner

void GameClinicMeachinView::OnRegister() {
  ClinicToolView::OnRegister();
  if (Trriger) trigger = Trriger;
  mIsCanDragSignal->Listen(this, &GameClinicMeachinView::OnCanDrag);
  mBornValueAddSignal->Listen(this, &GameClinicMeachinView::addCount);
  mCloseBornGameSignal->Listen(this, &GameClinicMeachinView::CloseBoneGame);
  SubscribeToBackButtonEvent();
}

void GameClinicMeachinView::OnUnRegister() {
  if (backButtonService) UnSubscribeFromBackButtonEvent();
}

void GameClinicMeachinView::SubscribeToBackButtonEvent() { backButtonService->AddListener(this); }
void GameClinicMeachinView::UnSubscribeFromBackButtonEvent() { backButtonService->RemoveListener(this); }

bool GameClinicMeachinView::HandleBackButtonPress() {
  // With no puzzle open the key is reported as not handled.
  if (OpenPanel() < 0) return false;
  CloseBoneGame();
  return true;
}

void GameClinicMeachinView::OnPointerDown(const PointerEvent&) { SetShield(true); }
void GameClinicMeachinView::OnPointerUp(const PointerEvent&) { SetShield(false); }

void GameClinicMeachinView::OnBeginDrag(const PointerEvent&) {
  if (!IsCanDrag) return;
  mPlayStandLoopSignal->Dispatch();
  ShowIcon(false);
  ShowNode(TargetObj, true);
  if (TargetObj && soundManager->IsLayerMuted(SoundLayer::Music))
    for (const Ref<AudioSource>& hum : TargetObj->GetAllInChildren<AudioSource>()) hum->mute = true;
  // The windows keep their place from the last drag, so they are moved away before the first
  // scroll of this one.
  MoveWindow(rawImg, kWindowAtRest);
  for (const Ref<RawImage>& fracture : duanlie) MoveWindow(fracture, kWindowAtRest);
  // A used scanner still shows the bones, but no fracture and no marker to touch.
  if (IsDone() || boneColliders.empty()) return;
  // One index picks both the marker and the picture, so the two lists must be in the same order.
  // The picture list may be shorter.
  const int shown = Random::Range(0, int(boneColliders.size()));
  ShowNode(boneColliders[shown], true);
  if (shown < int(duanlie.size()) && duanlie[shown]) duanlie[shown]->GetNode().SetActive(true);
}

void GameClinicMeachinView::OnDrag(const PointerEvent& event) {
  if (!IsCanDrag) return;
  Follow(event, kScannerShift);
  // The windows are measured from the canvas's middle; the picture rests under the tray, which moves with the width.
  if (TargetObj) lastPosition = OnCanvas(*TargetObj);
  ScrollWindows(lastPosition);
  if (IsDone()) return;
  bool hitAnything = false;
  const Ref<GameClinicSickItemView> spot = SpotUnderTip(hitAnything);
  if (!spot || spot->itemId != itemId) return;
  const std::string& name = spot->GetNode().name;
  // The digit in the name picks the panel: a marker with a 1 in its name opens bones[1]. The name
  // must hold just one of the digits 0 to 2, since each match starts a routine.
  for (int index = 0; index < kPieces; ++index)
    if (name.find(char('0' + index)) != std::string::npos) Run(OpenBones(index));
}

// Each window origin is the scanner's distance from a fixed point times a scale, so the picture
// seems to stand still behind the moving window. For the X-ray picture, the canvas's middle (0, 0)
// gives about (0.437, 0.471). The fractures work alike, with zero points of their own, such as
// (110, 73) for the second.
void GameClinicMeachinView::ScrollWindows(Vec2 at) {
  const float x = at.x, y = at.y;
  MoveWindow(rawImg, {(x + 259.7f) * 0.00168271f, (y + 290) * 0.00162492f});
  const std::array<Vec2, 3> origins{{{(x + 87.8f) * duanlie1Num.x, (y + 36.4f) * duanlie1Num.y},
                                     {(x - 110) * duanlie2Num.x, (y - 73) * duanlie2Num.y},
                                     {(x - 82) * duanlie3Num.x, (y + 87) * duanlie3Num.y}}};
  for (size_t i = 0; i < duanlie.size() && i < origins.size(); ++i) MoveWindow(duanlie[i], origins[i]);
}

void GameClinicMeachinView::OnEndDrag(const PointerEvent&) {
  // Once a marker is touched the tools are locked, so letting go changes nothing here; OpenBones
  // and CloseBoneGameRoutine do the tidying instead.
  if (!IsCanDrag) return;
  PutBack();
  mStopPlayStandLoopSignal->Dispatch();
  HideFractures();
}

void GameClinicMeachinView::HideFractures() {
  for (const Ref<Node>& marker : boneColliders) ShowNode(marker, false);
  for (const Ref<RawImage>& fracture : duanlie)
    if (fracture) fracture->GetNode().SetActive(false);
}

void GameClinicMeachinView::OnCanDrag(bool value) {
  IsCanDrag = value;
  if (!IsCanDrag || IsIconShown() || !TargetObj) return;
  MoveLocalTo(TargetObj, initPosition, kFlyBackSeconds);
  // The wait equals the flight time, so the icon returns only as the picture arrives.
  Invoke(kFlyBackSeconds, [this] { PutBack(); }, "FlyBack");
}

Routine GameClinicMeachinView::OpenBones(int index) {
  // Checked before the lock: an index without a panel leaves the tools free and the drag going.
  if (index >= int(bones.size()) || !bones[index]) co_return;
  // Comes back through OnCanDrag and clears IsCanDrag, which keeps the next drag event from
  // opening the puzzle again.
  mIsCanDragSignal->Dispatch(false);
  if (TargetObj)
    if (const Ref<ClipPlayer> scan = TargetObj->Get<ClipPlayer>()) {
      scan->Stop();
      scan->Play("ClinicMeachinAnim");
      if (ClipState* state = scan->Find("ClinicMeachinAnim")) state->speed = kScanSpeed;
    }
  for (const float wait : kBleeps) {
    co_await Seconds(wait);
    soundManager->PlaySound(CustomSoundMapping::Map().XMeachinWaining, SoundLayer::Main, false);
  }
  co_await Seconds(kAfterBleeps);

  // A release during the bleeps was ignored because of the lock, so the scanner is sent home here.
  PutBack();
  if (const Ref<Node> category = Node::Find("Panel_Category"))
    for (const Ref<ScrollView>& scroll : category->GetAllInChildren<ScrollView>(Inactive::Include))
      scroll->SetEnabled(false);
  const Ref<Node> panel = bones[index];
  // From here on OpenPanel finds this puzzle, so the back key can close it even while it grows.
  panel->SetActive(true);
  panel->SetLocalScale({kSmallPanel, kSmallPanel, 1});
  ScaleTo(panel, Vec3(1), kPanelSeconds, Ease::OutBack);
  soundManager->PlaySound(CustomSoundMapping::Map().OpenNextButton, SoundLayer::Main, false);
  co_await Seconds(kPanelSeconds);
  ShowNode(GrayOf(panel), true);
}

// Gives the index of the first active panel, or -1 for none. A closing panel still counts until it
// has finished shrinking.
int GameClinicMeachinView::OpenPanel() const {
  for (int i = 0; i < int(bones.size()); ++i)
    if (bones[i] && bones[i]->IsActiveSelf()) return i;
  return -1;
}

void GameClinicMeachinView::addCount() {
  // The first two pieces only raise the count; the third closes the puzzle, provided a panel is
  // open.
  if (++cureSickCount < kPieces || OpenPanel() < 0) return;
  Run(CloseBoneGameRoutine(kAfterLastPiece));
  // The routine waits half a second before it signals, so the tool is already done when the others
  // hear of it.
  MarkDone();
}

void GameClinicMeachinView::CloseBoneGame() {
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  // Leaving early takes the same path without the wait. With two pieces placed the count is below
  // three, so no cure is announced.
  Run(CloseBoneGameRoutine(0));
}

Routine GameClinicMeachinView::CloseBoneGameRoutine(float delay) {
  co_await Seconds(delay);
  mIsCanDragSignal->Dispatch(true);
  mStopPlayStandLoopSignal->Dispatch();
  // Must be read before the count is reset below; the reset makes a puzzle left early start again
  // from 0.
  if (cureSickCount >= kPieces) {
    mClinicPlayAniSignal->Dispatch(itemId);
    ShowCompleteMark();
  }
  cureSickCount = 0;
  SetShield(false);

  const int open = OpenPanel();
  if (open < 0) co_return;
  // OnEndDrag was skipped under the lock, so the fracture and its marker are still showing and are
  // hidden here by the panel's index.
  if (open < int(duanlie.size()) && duanlie[open]) duanlie[open]->GetNode().SetActive(false);
  if (open < int(boneColliders.size())) ShowNode(boneColliders[open], false);
  const Ref<Node> panel = bones[open];
  ShowNode(GrayOf(panel), false);
  ScaleTo(panel, {kSmallPanel, kSmallPanel, 1}, kPanelSeconds, Ease::InBack);
  // The panel stays active until it has shrunk, or the closing would not be seen.
  co_await Seconds(kPanelSeconds);
  ShowNode(panel, false);
}

// ---- A bone piece

void GameClinicPieceDragItemView::OnEnable() {
  // The camera is looked up once and kept for later enablings; while there is none, OnDrag does
  // nothing.
  if (!UICamera)
    if (const Ref<Node> camera = Node::Find("Camera_UI")) UICamera = camera->GetInChildren<Camera>();
  // Each enabling frees the piece and puts it back at its start, placed or not, in step with the
  // scanner's count going back to 0.
  isCanDrag = true;
  GetNode().SetLocalScale({intScale, intScale, 1});
  GetNode().SetLocalPosition(startPos);
}

void GameClinicPieceDragItemView::OnBeginDrag(const PointerEvent&) {
  if (isCanDrag) GetNode().SetLocalScale({targetScale, targetScale, 1});
}

void GameClinicPieceDragItemView::OnDrag(const PointerEvent& event) {
  if (!isCanDrag || !UICamera) return;
  Node& piece = GetNode();
  FollowFinger(piece, UICamera.Get(), event.position);
  // The finger's position decides, not the piece's, and only this piece's own slot counts.
  // Returning at the first match places the piece once.
  for (const RayHit& hit : RaycastAll(UICamera->ScreenPointToRay(event.position), 1000))
    if (hit.collider && targetTrans && &hit.collider->GetNode() == targetTrans.Get()) return Place();
}

void GameClinicPieceDragItemView::Place() {
  Node& slot = *targetTrans;
  // The stars share the slot's parent, so the slot's local position is right for them too. If none
  // can be made, the piece is placed without them.
  if (const Ref<Node> stars = Instantiate(mParName, slot.Parent())) {
    stars->SetLocalPosition(slot.LocalPosition());
    stars->SetLocalScale(Vec3(1));
  }
  // Locks the piece, so the end of this drag does not send it back to startPos.
  isCanDrag = false;
  GetNode().SetLocalPosition(tarPos);
  GetNode().SetLocalScale({intScale, intScale, 1});
  mBornValueAddSignal->Dispatch();
  const auto& sounds = CustomSoundMapping::Map();
  // Slot names count from 1, unlike the marker names, which are matched from 0. A name without
  // these digits just gets the common sound below.
  if (slot.name.find('1') != std::string::npos) soundManager->PlaySound(sounds.Bone01, SoundLayer::Main, false);
  if (slot.name.find('2') != std::string::npos) soundManager->PlaySound(sounds.Bone02, SoundLayer::Main, false);
  if (slot.name.find('3') != std::string::npos) soundManager->PlaySound(sounds.Bone03, SoundLayer::Main, false);
  soundManager->PlaySound(sounds.SingleComplete, SoundLayer::Main, false);
}

void GameClinicPieceDragItemView::OnEndDrag(const PointerEvent&) {
  // Reached by a placed piece as well, since its drag ends after Place; only a piece that missed
  // goes home.
  if (!isCanDrag) return;
  GetNode().SetLocalScale({intScale, intScale, 1});
  GetNode().SetLocalPosition(startPos);
}

// ---- Leaving the puzzle

void GameClinicCloseBoneGameView::OnPointerDown(const PointerEvent&) { downSignal->Dispatch(GetNode()); }
void GameClinicCloseBoneGameView::OnPointerUp(const PointerEvent&) { upSignal->Dispatch(GetNode()); }
// Only asks for the close; the scanner listens and does the work in CloseBoneGame.
void GameClinicCloseBoneGameView::OnPointerClick(const PointerEvent&) { mCloseBornGameSignal->Dispatch(); }

NUVO_COMPONENT(GameClinicMeachinView, rawImg, duanlie, duanlie1Num, duanlie2Num, duanlie3Num, boneColliders, bones,
               Trriger);
NUVO_COMPONENT(GameClinicPieceDragItemView, intScale, targetScale, startPos, tarPos, targetTrans);
NUVO_COMPONENT(GameClinicCloseBoneGameView);

}  // namespace nuvo
