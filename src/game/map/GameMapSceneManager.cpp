/*
 * Brings the player into the town, holds the controls back until the entry sequence is over, and
 * leaves by zooming onto the chosen building. Start settles the rank first, because the entry
 * sequence it then runs reads the resulting message from gameData. Landed stars, closed popups and
 * chosen buildings come back through the signals that the base class listens to. A rating request
 * is only a flag in gameData, which Update picks up once the town can be dragged.
 */
#include "game/map/GameMapSceneManager.h"

#include "engine/core/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/map/Ranking.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/PlayerBadge.h"

namespace nuvo {
namespace {

constexpr float kZoomScale = 1.5f, kZoomSeconds = 1.05f, kLeaveSeconds = 1.1f;

/// Where the town goes for the zoom onto a building; not every one has a zoom.
std::optional<Vec2> ZoomTarget(GameSceneId scene, float canvasWidth) {
  // The side buildings need less of a shift on a wide canvas: at a width of 1920 sidePos is 1273.5
  // - 960 = 313.5, at 1024 it is 761.5.
  const float sidePos = 1273.5f - canvasWidth / 2;
  switch (scene) {
    case GameSceneId::Dress:
      return Vec2(306.9f, 192.3f);
    case GameSceneId::Spa:
      return Vec2(-122.3f, 121.7f);
    case GameSceneId::MakeUp:
      return Vec2(sidePos, 191.2f);
    case GameSceneId::Show:
      return Vec2(-151.9f, -189.0f);
    case GameSceneId::HairSalon:
      return Vec2(sidePos, -185.9f);
    case GameSceneId::Nail:
      return Vec2(-sidePos, -175.3f);
    case GameSceneId::School:
      return Vec2(322.9f, -44.3f);
    case GameSceneId::CoverShoot:
      return Vec2(-sidePos, 104.0f);
    default:
      // Without a target the caller skips the zoom but still waits and then loads the scene.
      return {};
  }
}

}  // namespace

NUVO_COMPONENT(GameMapSceneManager, canvasUI, LVPower, LVText, playerIcon, mapStarAnim, phone, messageTarget, phoneHead,
               PhoneHeads, IsDebugMode);

void GameMapSceneManager::OnRegister() {
  if (IsDebugMode) recordStateModel->flowStatus = FlowStatus::None;
  MapSceneManager::OnRegister();
  pluginManager->SceneEntryFlurry(GameSceneId::Map);
  ReportWayIn("Scene_Entry");
}

void GameMapSceneManager::ReportAppClosed() {
  if (!gameData->isHasPhone) ReportWayIn("App_Closed");
}

void GameMapSceneManager::ReportWayIn(const std::string& eventName) {
  const std::string visit = recordStateModel->IsInTutorial() ? "1_Map_unlocked" : "2_Map_unlocked";
  if (gameData->entryType == EntryFromType::Bubble)
    pluginManager->LogEvent(eventName, "From_Thought_Bubble_Click", visit);
  if (gameData->entryType == EntryFromType::Done) pluginManager->LogEvent(eventName, "From_Done_Click", visit);
  pluginManager->LogEvent(eventName, "From_Other", "map");
}

void GameMapSceneManager::Start() {
  MapSceneManager::Start();
  // Kept before the entry sequence runs, as a call may swap the icon and then puts this one back.
  oriPhoneHead_ = phone->sprite;
  gameData->sceneEntryType = 0;
  CloseLeftOver("CoverShoot_SelectCover_Prefab(Clone)");
  PlayerBadge::ShowLevel(*LVPower, *LVText, *recordStateModel);
  SetInteractive(false);
  ChangeRank();
  Run(PlayerBadge::ShowPortrait(*pluginManager, playerIcon));
  Run(MapEnterMove());
}

void GameMapSceneManager::Update() {
  if (!mainCtrl->isCanDrag || !gameData->canShowRateUs) return;
  AskForRating();
  gameData->canShowRateUs = false;
}

void GameMapSceneManager::ChangeRank() {
  if (!UpdateRank(kRivalFans)) return;
  if (recordStateModel->IsInTutorial()) {
    gameData->CurMsg = PhoneMsgType::ShowRankFirst;
  } else {
    gameData->CurMsg = PhoneMsgType::ShowRank;
    gameData->isRankUp = true;
  }
  // From here on the rank is no longer news, so later visits stay quiet until it changes again.
  recordStateModel->lastRank = recordStateModel->rankValue;
}

void GameMapSceneManager::AddStarCount() {
  // The landed star has already raised lastStarCount; TakeInStar cuts it to the maximum, so the
  // event below reports the capped count.
  TakeInStar(mapStarAnim);
  pluginManager->LogEvent("Stars", "Num_of_Stars", std::to_string(gameData->lastStarCount));
}

Routine GameMapSceneManager::ControlLoadLevel(GameSceneId scene) {
  if (const auto target = ZoomTarget(scene, canvasUI->GetRect().Size().x)) {
    MoveAnchoredTo(moveParent, *target, kZoomSeconds, Ease::OutQuad);
    ScaleTo(moveParent, Vec3(kZoomScale), kZoomSeconds, Ease::OutQuad);
  }
  Log::Info("xxx+1{}", EnumName(scene));
  // The wait of 1.1 s outlasts the 1.05 s zoom, so the tweens end before the scene changes.
  co_await Seconds(kLeaveSeconds);
  Log::Info("xxx+2");
  SetInteractive(false);
  loadlevelSignal->Dispatch(scene);
}

void GameMapSceneManager::ProcessBackButtonEvent(const std::string& buttonName) {
  if (buttonName != "MapBackButtonEvent") return;
  gameData->entryType = EntryFromType::Map;
  loadlevelSignal->Dispatch(GameSceneId::CoverPage);
}

}  // namespace nuvo
