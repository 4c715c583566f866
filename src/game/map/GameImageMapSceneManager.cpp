/*
 * Runs the map: Start settles the rank, fills the labels and sends off MapEnterMove, which flies
 * the stars of finished scenes and then hands over to the player. Phone messages pass through
 * gameData->CurMsg, which PhoneControl moves on from one message to the next. The question for a
 * rating can come from Update, PhoneControl or CloseRankAndVideo, each with its own test that no
 * message goes before it.
 */
#include "game/map/GameImageMapSceneManager.h"

#include <array>

#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/phone/Phone.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/widgets/GameButtonSignals.h"

namespace nuvo {
namespace {

constexpr std::array kRankFans{550, 3400, 7000, 16350, 38100};
/// The stars that fly at once, and the places of the two that follow.
constexpr std::array kFirstStars{GameSceneId::School, GameSceneId::Spa, GameSceneId::MakeUp, GameSceneId::HairSalon,
                                 GameSceneId::Nail};
// Places 0 to 4 follow the order of kFirstStars, so Nail is 4. A scene added there would have to
// move these two up.
constexpr size_t kDressStar = 5, kClinicStar = 6;

}  // namespace

NUVO_COMPONENT(GameImageMapSceneManager, archor, starAnima, fansText, rankText);

void GameImageMapSceneManager::OnRegister() {
  MapSceneManager::OnRegister();
  setButtonStateSignal->Listen(this, [this](bool state) { SetButtonState(state); });
}

void GameImageMapSceneManager::OnUnRegister() {
  MapSceneManager::OnUnRegister();
  if (lastPhone_) lastPhone_->Destroy();
}

void GameImageMapSceneManager::Start() {
  MapSceneManager::Start();
  SetInteractive(true);
  // Comes before the labels are filled, so that they show the values as the ranking leaves them.
  ChangeRank();
  fansText->SetText(std::to_string(recordStateModel->fansValue));
  rankText->SetText(std::to_string(recordStateModel->rankValue));
  Run(MapEnterMove());
}

void GameImageMapSceneManager::Update() {
  // While hasMsg_ is set, the question is left to PhoneControl and CloseRankAndVideo.
  if (!hasMsg_ && mainCtrl->isCanDrag && mainCtrl->canShowRateus()) AskForRating();
}

void GameImageMapSceneManager::ChangeRank() {
  // UpdateRank runs whatever maxStar is, but with fewer than 2 stars neither the message nor
  // lastRank changes.
  if (!UpdateRank(kRankFans) || recordStateModel->maxStar < 2) return;
  gameData->CurMsg = recordStateModel->isFirstFlow ? PhoneMsgType::ShowRankFirst : PhoneMsgType::ShowRank;
  recordStateModel->lastRank = recordStateModel->rankValue;
}

Routine GameImageMapSceneManager::MapEnterMove() {
  // Nothing moves until the change of scene is over. Counted from there, the first stars fly at 0
  // seconds, Dress at 1 and Clinic at 2; the player takes over at 2, or at 3 if Clinic has
  // finished.
  co_await mainCtrl->UntilSceneChanged();
  UIMapMiddleTrans->SetPosition({LeftEnd(), 0, 0});
  MoveAxisTo(UIMapMiddleTrans, Space::World, Axis::X, RightEnd(), 2.5f);
  for (size_t index = 0; index < kFirstStars.size(); ++index)
    if (HasFinished(kFirstStars[index])) FlyStar(index);
  co_await Seconds(1);
  if (HasFinished(GameSceneId::Dress)) FlyStar(kDressStar);
  co_await Seconds(1);
  if (HasFinished(GameSceneId::Clinic)) {
    FlyStar(kClinicStar);
    co_await Seconds(1);
  }
  gameData->sceneIdList.clear();
  HandOverToPlayer();
}

Routine GameImageMapSceneManager::ReSetButtonState(float seconds) {
  co_await Seconds(seconds);
  SetInteractive(true);
}

Routine GameImageMapSceneManager::ControlLoadLevel(GameSceneId scene) {
  loadlevelSignal->Dispatch(scene);
  // Makes this a coroutine, which it must be to return a Routine, although it waits for nothing.
  co_return;
}

void GameImageMapSceneManager::CreatePhoneMessage() {
  hasMsg_ = true;
  lastPhone_ = Phone::Open(archor);
}

Routine GameImageMapSceneManager::CreateSecondMsg() {
  co_await Seconds(0.2f);
  // From here on lastPhone_ means the second phone, and that is the one OnUnRegister destroys.
  lastPhone_ = Phone::Open(archor);
}

// CurMsg moves on before a phone opens or the player leaves. After ShowRankFirst without a
// destination, the FirstShowVideo phone opens at once; with a destination, the message is left in
// CurMsg and the player goes.
void GameImageMapSceneManager::PhoneControl(GameSceneId destination, PhoneMsgType message) {
  if (message == PhoneMsgType::ShowRankFirst) {
    gameData->CurMsg = PhoneMsgType::FirstShowVideo;
    if (destination == GameSceneId::None) CreatePhoneMessage();
  } else if (message == PhoneMsgType::FirstPlay) {
    gameData->CurMsg = PhoneMsgType::FirstPlayNext;
    Run(CreateSecondMsg());
  }
  if (destination != GameSceneId::None) return GoTo(destination);
  if (!gameData->hasMsg() && mainCtrl->canShowRateus()) AskForRating();
}

void GameImageMapSceneManager::CloseRankAndVideo() {
  // The rating waits only for this exact state: with maxStar at 4, or another message in CurMsg,
  // it may be asked.
  const bool videoCallIsDue = recordStateModel->currentStar == 0 && recordStateModel->maxStar == 3 &&
                              gameData->CurMsg == PhoneMsgType::FirstShowVideo;
  if (!videoCallIsDue && mainCtrl->canShowRateus()) AskForRating();
}

void GameImageMapSceneManager::ProcessBackButtonEvent(const std::string& buttonName) {
  if (buttonName == "MapBackButtonEvent") loadlevelSignal->Dispatch(GameSceneId::CoverPage);
  // With the first flow over, ChangeRank announces a new rank by ShowRank instead of
  // ShowRankFirst.
  if (buttonName == "VideoExit") recordStateModel->isFirstFlow = false;
}

}  // namespace nuvo
