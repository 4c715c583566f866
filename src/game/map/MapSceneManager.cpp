/*
 * Places the town, turns drags into bounded moves, keeps the star counter and the rank in step
 * with the record, and starts the way out to another scene. Signals drive it, and derived classes
 * answer those for stars, the phone and leaving through virtual methods. mainCtrl->isCanDrag is
 * the shared switch for dragging, the back button and the map's popup buttons. A derived Start
 * must call this one before it uses the town's ends, which are measured from the position saved
 * here.
 */
#include "game/map/MapSceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameMainController.h"
#include "game/flow/GestureSignals.h"
#include "game/map/MapStars.h"
#include "game/map/MyStatus.h"
#include "game/phone/PhoneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/Replay.h"
#include "game/widgets/LoadLevelButtons.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/ButtonSignals.h"
#include "presentation/widgets/NuvoNameButtonView.h"
#include "presentation/widgets/Popups.h"
#include "publishing/rateus/RateUsSignals.h"

namespace nuvo {
namespace {

constexpr int kMaxStar = 3;

}  // namespace

NUVO_COMPONENT(MapSceneManager, mFingerGestureTrans, UIMapMiddleTrans, buttonParent, moveParent, topLeft, imageTopLeft,
               mapStar, starProcessImage, starText, backButton);

void MapSceneManager::AddListeners() {
  sendIdSignal->Listen(this, &MapSceneManager::GetSceneId);
  dragGestureSignal->Listen(this, &MapSceneManager::ProcessDragGesture);
  starFinish->Listen(this, &MapSceneManager::AddStarCount);
  phoneMessageSignal->Listen(this, &MapSceneManager::CreatePhoneMessage);
  destorySignal->Listen(this, &MapSceneManager::PhoneControl);
  closeRankAndVideoSignal->Listen(this, &MapSceneManager::CloseRankAndVideo);
  nameButtonSignal->Listen(this, [this](const std::string& name) {
    if (mainCtrl->isCanDrag) ProcessBackButtonEvent(name);
  });
}

void MapSceneManager::OnRegister() { pluginManager->StartCurSceneDurationFlurry(GameSceneId::Map); }

void MapSceneManager::OnUnRegister() {
  if (pluginManager) pluginManager->EndCurSceneDurationFlurry(GameSceneId::Map);
}

void MapSceneManager::Start() {
  GameView::Start();
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().MapBgMusic, SoundLayer::Music, true);
  // The defaults come before the first use of UIMapMiddleTrans below, and recordPos_ before
  // LeftEnd, which is measured from it.
  if (!UIMapMiddleTrans) UIMapMiddleTrans = mFingerGestureTrans;
  if (!buttonParent) buttonParent = mFingerGestureTrans;
  recordPos_ = moveParent->Position();
  UIMapMiddleTrans->SetPosition({LeftEnd(), 0, 0});
  CloseLeftOver("Gift(Clone)");
  SetMaxStar();
}

// ---- The town

float MapSceneManager::HalfRange() const {
  // Taking off how far the picture has moved keeps the range constant: with the screen's edge at
  // -5 and the picture's at -8 it is 3, and after a move of 2 it is |-6 - 2 + 5| = 3.
  const float moved = moveParent->Position().x - recordPos_.x;
  return std::abs(imageTopLeft->Position().x - moved - topLeft->Position().x);
}

void MapSceneManager::MoveTownTo(float x) {
  const Vec3 position = mFingerGestureTrans->Position();
  // HalfRange is never negative, so the left end cannot pass the right one, as std::clamp
  // requires.
  mFingerGestureTrans->SetPosition({std::clamp(x, LeftEnd(), RightEnd()), position.y, position.z});
}

void MapSceneManager::LateUpdate() {
  if (backButton) backButton->enableButton = mainCtrl->isCanDrag;
  // A sloppy tap on the header both drags and opens a popup, which swallows the drag's end.
  if (isDragging_ && mainCtrl->isCanDrag && Input::Touches().empty()) EndDrag();

  // A window that grows wider must not uncover the town's edge.
  const float x = mFingerGestureTrans->Position().x;
  // On the way out the zoom moves and scales the picture, which upsets HalfRange, so the limits
  // are not applied then.
  if (!isLeaving_ && (x < LeftEnd() || x > RightEnd())) MoveTownTo(x);
}

void MapSceneManager::ProcessDragGesture(const DragGesture& drag) {
  // An end that arrives while dragging is off is dropped here; isDragging_ stays set, and
  // LateUpdate ends the drag once the town is free again and no finger is down.
  if (!mainCtrl->isCanDrag) return;
  if (drag.phase == GesturePhase::Ended) return EndDrag();
  // Only the first move of a drag switches the buildings off, so that letting go over one does not
  // enter it.
  if (!std::exchange(isDragging_, true)) SetButtonState(false);
  // The town goes as far for a finger's move as it did on frames of 1/60 s, whatever the frame's length; the start
  // brings the move until the drag was told from a tap, on a long frame all of it.
  MoveTownTo(mFingerGestureTrans->Position().x + drag.deltaMove.x * float(Engine::kFrameSeconds) * speed_);
}

void MapSceneManager::EndDrag() {
  isDragging_ = false;
  SetButtonState(true);
  ReSetButtonScale();
}

void MapSceneManager::ReSetButtonScale() {
  for (const auto& building : buttonParent->GetAllInChildren<GameLoadLevelMapButtonView>())
    building->GetNode().SetLocalScale(Vec3(1));
}

void MapSceneManager::SetButtonState(bool state) {
  for (const auto& building : buttonParent->GetAllInChildren<GameLoadLevelMapButtonView>())
    building->allowTouch = state;
}

void MapSceneManager::SetInteractive(bool interactive) {
  SetButtonState(interactive);
  mainCtrl->isCanDrag = interactive;
}

void MapSceneManager::HandOverToPlayer() {
  // GameLoadMyStatusView needs this signal once; from then on its buttons follow isCanDrag.
  canClickButtonSignal->Dispatch();
  SetInteractive(true);
}

void MapSceneManager::GetSceneId(GameSceneId scene) {
  // Set before the zoom starts, so that LateUpdate stops correcting the town. Nothing here sets it
  // back, as the scene is about to change.
  isLeaving_ = true;
  SetInteractive(false);
  Run(ControlLoadLevel(scene));
}

void MapSceneManager::GoTo(GameSceneId destination) {
  if (destination == GameSceneId::Rank) {
    loadMyStatusSignal->Dispatch(MyStatusType::Rank);
    gameData->isShowRankPar = true;
  } else if (destination == GameSceneId::Video) {
    loadMyStatusSignal->Dispatch(MyStatusType::Video);
  } else {
    GetSceneId(destination);
  }
}

void MapSceneManager::CloseLeftOver(std::string_view nodeName) {
  const Ref<Node> popup = Node::Find(nodeName);
  if (const Ref<AppModalView> view = popup ? popup->Get<AppModalView>() : nullptr) view->Close();
}

// ---- Stars and rank

bool MapSceneManager::HasFinished(GameSceneId scene) const {
  return std::ranges::count(gameData->sceneIdList, scene) > 0;
}

void MapSceneManager::FlyStar(size_t index) {
  // A missing star is logged and skipped, so the rest of the entry sequence goes on.
  if (index >= mapStar.size() || !mapStar[index]) return Log::Error("The map has no star {}", index);
  mapStar[index]->SetActive(true);
}

void MapSceneManager::SetMaxStar() {
  recordStateModel->maxStar = gameData->lastStarCount = kMaxStar;
  ShowStarCount(*starProcessImage, *starText, kMaxStar, kMaxStar);
  gameData->isEnteredShow = false;
}

void MapSceneManager::TakeInStar(ClipPlayer* pulse) {
  Replay(pulse);
  // A landing star raises the count before this runs: from 3 it becomes 4 and is cut back to 3.
  gameData->lastStarCount = std::min(gameData->lastStarCount, *recordStateModel->maxStar);
  ShowStarCount(*starProcessImage, *starText, gameData->lastStarCount, recordStateModel->maxStar);
}

bool MapSceneManager::UpdateRank(std::span<const int, 5> thresholds) {
  // The thresholds must ascend. With 10, 20, 30, 40 and 50, a player with 20 fans reaches two of
  // them, which gives rank 5 + 1 - 2 = 4, and 50 fans give rank 1. Below the first threshold the
  // old rank stays.
  const auto reached = std::ranges::upper_bound(thresholds, *recordStateModel->fansValue) - thresholds.begin();
  if (reached > 0) recordStateModel->rankValue = int(thresholds.size() + 1 - reached);
  return *recordStateModel->rankValue != *recordStateModel->lastRank;
}

void MapSceneManager::AskForRating() {
  gameShowRateUsSignal->Dispatch();
  gameData->ClearRateusLimitData();
}

}  // namespace nuvo
