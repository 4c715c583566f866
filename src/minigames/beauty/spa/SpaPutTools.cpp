/*
 * Handles the tools that are put down on the face and stay there: cucumber slices and nose strips.
 * Both are lifted into the drag layer on a press and moved to a fixed place on release, with
 * spaDropItemInUse set while they lie there. Slices share a list of free places in GameData and
 * are reset or hidden by the spray or a plate change. A strip goes through one cycle, from laid to
 * blinking to pulled off, and its flags decide which pointer events count at each stage.
 */
#include "minigames/beauty/spa/SpaPutTools.h"

#include <algorithm>

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/BeautySignals.h"
#include "minigames/beauty/spa/SpaSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr float kPutSeconds = 0.2f, kSliceHeldScale = 0.8f;
constexpr float kBlinkAfter = 4, kBlinkSeconds = 0.5f;
const std::vector<Vec3> kSlicePlaces{{-196, 335, 0}, {-371, 335, 0}};

}  // namespace

// ---- Cucumber slices

void GameSpaDropItemView::OnRegister() {
  SpaTool::OnRegister();
  InitPutToolsData();
  nozzleStatusSignal->Listen(this, &GameSpaDropItemView::SpaNozzleStatusEvent);
  // A plate change, whatever its arguments, is treated like the start of the spray, and the girl
  // opens her eyes.
  plateSignal->Listen(this, [this](bool, AssetCategoryType) {
    SpaNozzleStatusEvent(true);
    RequestClip(gameData->CA_Face_Openeyes);
  });
}

void GameSpaDropItemView::InitPutToolsData() {
  // Each mask slice that registers refills the whole list, so it starts with both places free.
  if (OnMask()) gameData->listSpaPutPos = kSlicePlaces;
}

void GameSpaDropItemView::OnPointerDown(const PointerEvent& event) {
  held_ = true;
  if (!OnMask()) return ChangeTransform(true, event.position);
  soundManager->PlaySound(CustomSoundMapping::Map().Cucumber, SoundLayer::Main, false);
  SetDragToolParent(true);
  HideTargetObjs(true);
  // ChangeTransform reads changeScale, so the field is lowered for this one call and then put
  // back. With a changeScale of 1 the slice is held at 0.8, and repeated presses do not shrink it
  // further.
  const Vec3 scale = changeScale;
  changeScale = scale * kSliceHeldScale;
  ChangeTransform(true, event.position);
  changeScale = scale;
  SetBlocksRays(false);
  TurnGirlToCamera();
}

void GameSpaDropItemView::OnBeginDrag(const PointerEvent&) {
  if (OnMask()) RequestClip(gameData->CA_Face_Closeeye);
}

void GameSpaDropItemView::OnDrag(const PointerEvent& event) {
  Node& slice = GetNode();
  // ChangeTransform would set the full changeScale again; restoring the scale keeps the slice at
  // its held size throughout the drag.
  const Vec3 scale = slice.LocalScale();
  ChangeTransform(true, event.position);
  slice.SetLocalScale(scale);
}

void GameSpaDropItemView::OnPointerUp(const PointerEvent&) {
  if (!std::exchange(held_, false) || !OnMask()) return;
  ProsscessPutTools();
}

void GameSpaDropItemView::ProsscessPutTools() {
  // The slice must be back under its own parent before its local position is read, because the
  // places are given in that parent's space.
  SetDragToolParent(false);
  HideTargetObjs(false);
  auto& places = gameData->listSpaPutPos;
  const float x = GetNode().LocalPosition().x;
  auto best = places.end();
  // Only the horizontal distance counts, and it must be below 1000. A slice dropped at x = -250 is
  // 54 from the first place and 121 from the second, so it takes -196; the next one can then only
  // go to -371.
  float nearest = 1000;
  for (auto place = places.begin(); place != places.end(); ++place)
    if (const float distance = std::abs(place->x - x); distance < nearest) {
      nearest = distance;
      best = place;
    }
  if (best == places.end()) {
    SetBlocksRays(true);
    return ChangeTransform(false);
  }
  const Vec3 place = *best;
  // A taken place leaves the list, so two slices cannot share an eye. Touches stay off for a laid
  // slice, which keeps it from being picked up again until it is reset.
  places.erase(best);
  MoveLocalTo(&GetNode(), place, kPutSeconds);
  gameData->spaDropItemInUse = true;
  RequestClip(gameData->CA_Face_Closeeye);
}

void GameSpaDropItemView::SpaNozzleStatusEvent(bool sprays) {
  if (!sprays || !OnMask()) return;
  gameData->spaDropItemInUse = false;
  // An empty list means both places were taken, so the slices vanish. The list is left empty for
  // the other slice's handler to find; otherwise that one would go home instead of vanishing.
  if (gameData->listSpaPutPos.empty()) return GetNode().SetLocalScale(Vec3(0));
  gameData->listSpaPutPos = kSlicePlaces;
  // A slice still sliding to its place would go on moving after it was sent home, so the slide is
  // cancelled first.
  CancelTweens(&GetNode());
  ChangeTransform(false);
  SetBlocksRays(true);
}

// ---- Nose strips

void GameSpaDropPaintItemView::OnRegister() {
  SpaTool::OnRegister();
  if (!selfImage && !GetNode().Children().empty()) selfImage = GetNode().Children().front()->Get<Image>();
  gameData->listNoseStripTrans.push_back(&GetNode());
  InitTipData();
  plateSignal->Listen(this, [this](bool, AssetCategoryType) { ShowOrHideSpaPlateEvent(); });
}

void GameSpaDropPaintItemView::OnUnRegister() {
  std::erase(gameData->listNoseStripTrans, Ref<Node>(&GetNode()));
  HideHint();
  SpaTool::OnUnRegister();
}

void GameSpaDropPaintItemView::InitTipData() {
  // A category in this list has had its tip dismissed by FinishedTip, and its hint is not shown
  // again.
  if (std::ranges::count(gameData->listTipCategoryDatas, targetCategoryType)) return;
  showToolTipSignal->Dispatch(targetCategoryType, true);
  gameData->isTipShow = true;
  RequestClip(gameData->CA_Face_Standby);
}

void GameSpaDropPaintItemView::FinishedTip() {
  auto& dismissed = gameData->listTipCategoryDatas;
  if (!std::ranges::count(dismissed, targetCategoryType)) dismissed.push_back(targetCategoryType);
  HideHint();
}

void GameSpaDropPaintItemView::OnPointerDown(const PointerEvent& event) {
  soundManager->PlaySound(CustomSoundMapping::Map().CategoryItemButtonClick, SoundLayer::Main, false);
  // Neither flag is ever cleared, so a strip can be lifted only until it is first laid. Later
  // presses just play the sound; pulling it off is left to the drag handlers.
  if (startShowEffect_ || isLaying_) return;
  SetDragToolParent(true);
  HideTargetObjs(true);
  ChangeTransform(true, event.position);
  SetBlocksRays(false);
  TurnGirlToCamera();
  RequestClip(gameData->CA_Face_Stay);
}

void GameSpaDropPaintItemView::OnDrag(const PointerEvent& event) {
  Node& strip = GetNode();
  // Before it is laid, the strip takes the held scale and angle. Once on the nose it keeps its
  // own, and the drag only moves it.
  const Vec3 scale = strip.LocalScale();
  const Quat rotation = strip.LocalRotation();
  ChangeTransform(true, event.position);
  if (startShowEffect_) {
    strip.SetLocalScale(scale);
    strip.SetLocalRotation(rotation);
  }
}

void GameSpaDropPaintItemView::OnPointerUp(const PointerEvent&) {
  if (startShowEffect_ || isLaying_) return;
  isLaying_ = true;
  FinishedTip();
  SetDragToolParent(false);
  // The layer is cleared when the slide ends, so the marks do not disappear before the strip
  // covers them.
  MoveLocalTo(&GetNode(), targetPutPos, kPutSeconds).OnComplete([this] {
    cleanMainPaintSignal->Dispatch(targetCategoryType, true);
  });
  gameData->spaDropItemInUse = true;
  RequestClip(gameData->CA_Face_Standby1);
  Run(ProcessSpecialTools(), "ProcessSpecialTools");
}

Routine GameSpaDropPaintItemView::ProcessSpecialTools() {
  // Hiding the parents of the other strips leaves this one alone on the plate.
  for (const Ref<Node>& strip : gameData->listNoseStripTrans)
    if (strip && strip.Get() != &GetNode() && strip->Parent()) strip->Parent()->SetLocalScale(Vec3(0));
  soundManager->PlaySound(CustomSoundMapping::Map().PimpleSwab, SoundLayer::Main, false);
  // startShowEffect_ stays false for one more frame, so an OnEndDrag arriving together with the
  // release that laid the strip is not taken for a pull. Touches come back on so that the strip
  // can be grabbed.
  co_await NextFrame();
  SetBlocksRays(true);
  startShowEffect_ = true;
  co_await Seconds(kBlinkAfter);
  // The image turns clear after 4 seconds, white at 4.5, clear again at 5, and so on until the
  // strip is pulled.
  for (bool clear = true; !stopShowEffect_; clear = !clear) {
    if (selfImage) selfImage->color = Color::White().WithAlpha(clear ? 0 : 1);
    co_await Seconds(kBlinkSeconds);
  }
}

void GameSpaDropPaintItemView::OnBeginDrag(const PointerEvent&) {
  if (!startShowEffect_) return;
  stopShowEffect_ = true;
  StopRoutine("ProcessSpecialTools");
  // The blink may have been stopped while the image was clear, so the strip is made visible again.
  if (selfImage) selfImage->color = Color::White();
  soundManager->PlaySound(CustomSoundMapping::Map().Nosestripdown, SoundLayer::Main, false);
  // The category is reported as over once per strip, however many times it is dragged.
  if (!std::exchange(isCategoryFinished_, true)) categoryOverSignal->Dispatch(targetCategoryType);
}

void GameSpaDropPaintItemView::OnEndDrag(const PointerEvent&) {
  if (!startShowEffect_) return;
  gameData->spaDropItemInUse = false;
  if (GetNode().Parent()) GetNode().Parent()->SetLocalScale(Vec3(0));
  if (IsOver(targetCategoryType)) SelectNextCategory();
}

void GameSpaDropPaintItemView::ShowOrHideSpaPlateEvent() {
  gameData->spaDropItemInUse = false;
  GetNode().SetLocalScale(Vec3(0));
  RequestClip(gameData->CA_Face_Openeyes);
}

NUVO_COMPONENT(GameSpaDropItemView);
NUVO_COMPONENT(GameSpaDropPaintItemView, targetPutPos, selfImage);

}  // namespace nuvo
