// GameMapSceneManager's entry sequence, and its side of the phone's calls.
#include "engine/motion/Tween.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/flow/GameMainController.h"
#include "game/map/GameMapSceneManager.h"
#include "game/phone/Phone.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"

namespace nuvo {
namespace {

constexpr float kSlideSeconds = 1.5f;

/// A star waits until `dueAt`, less what the stars before it count as having taken.
struct StarStep {
  GameSceneId scene;
  std::optional<float> dueAt;
  float takes;
};
// The order must match mapStar, as a step's index also picks its star. The `takes` values add up
// to 1.2 s, so the closing wait in FlyStars is at least 0.3 s of the 1.5 s slide.
constexpr StarStep kStarSteps[] = {
    {GameSceneId::Nail, {}, 0.4f},    {GameSceneId::Spa, 0.4f, 0.1f},       {GameSceneId::School, 0.5f, 0.2f},
    {GameSceneId::Dress, 0.7f, 0.3f}, {GameSceneId::HairSalon, 1.3f, 0.1f}, {GameSceneId::MakeUp, 1.4f, 0.1f},
};

}  // namespace

Routine GameMapSceneManager::MapEnterMove() {
  co_await mainCtrl->UntilSceneChanged();
  Resources::UnloadUnused();
  // Not awaited, so the stars fly while the town slides from the left end, where Start put it, to
  // the right end.
  MoveAxisTo(UIMapMiddleTrans, Space::World, Axis::X, RightEnd(), kSlideSeconds, Ease::InOutQuad);
  co_await FlyStars();

  co_await MakeTutorialCall();
  // This call replaces CurMsg, so a ShowRank left there by ChangeRank is not called for below;
  // isRankUp keeps it until CloseRankAndVideo opens it.
  if (recordStateModel->ShowCompleteTimes == 2 && recordStateModel->IsFirstOpenVideo)
    co_await Call(PhoneMsgType::FirstShowVideo, phoneHead);
  if (!recordStateModel->IsInTutorial()) {
    if (gameData->CurMsg == PhoneMsgType::ShowRank) {
      co_await Call(PhoneMsgType::ShowRank, phoneHead);
    } else if (!recordStateModel->IsFirstOpenVideo && gameData->isFinishShow) {
      gameData->canShowRateUs = true;
    }
  }
  HandOverToPlayer();
}

Routine GameMapSceneManager::FlyStars() {
  // With only Nail and School finished, Nail's star flies at once and counts as 0.4 s, School's
  // waits 0.5 - 0.4 = 0.1 s, and the closing wait is 1.5 - 0.6 = 0.9 s.
  float lastTime = 0;
  for (size_t index = 0; index < std::size(kStarSteps); ++index) {
    const StarStep& step = kStarSteps[index];
    if (!HasFinished(step.scene)) continue;
    // The spa's star takes its full wait in any case.
    if (step.dueAt) co_await Seconds(*step.dueAt - (step.scene == GameSceneId::Spa ? 0 : lastTime));
    FlyStar(index);
    lastTime += step.takes;
  }
  // Emptied so that the same stars do not fly again on the next visit.
  gameData->sceneIdList.clear();
  co_await Seconds(kSlideSeconds - lastTime);
}

Routine GameMapSceneManager::MakeTutorialCall() {
  const FlowStatus step = recordStateModel->flowStatus;
  if (step == FlowStatus::FirstStep)
    co_await Call(PhoneMsgType::FirstPlay, phoneHead, "First_Time_Flow_Invite_Go_To_Boutique");
  if (step == FlowStatus::SecondStep)
    co_await Call(PhoneMsgType::FirstPlayNext, phoneHead, "First_Time_Flow_Invite_Go_To_School");
  if (step == FlowStatus::ThirdStep)
    co_await Call(PhoneMsgType::FirstPlayNextTwo, BoyHead(), "First_Time_Flow_Invite_Go_To_Dance");
  if (step == FlowStatus::RankUp) co_await Call(PhoneMsgType::ShowRankFirst, phoneHead);
}

std::shared_ptr<Sprite> GameMapSceneManager::BoyHead() const {
  const size_t sender = size_t(Phone::SenderOf(recordStateModel->boyType));
  // Senders count from 1 and PhoneHeads from 0, so sender 1 takes the first head. A number out of
  // range gives null, and Call then leaves the usual icon.
  return sender >= 1 && sender <= PhoneHeads.size() ? PhoneHeads[sender - 1] : nullptr;
}

Routine GameMapSceneManager::Call(PhoneMsgType message, std::shared_ptr<Sprite> caller, std::string eventName) {
  Phone::Ring(phone->GetNode(), *soundManager, 0.5f, 2);
  if (caller) phone->sprite = caller;
  co_await Seconds(1);
  phone->sprite = oriPhoneHead_;
  Phone::StopRinging(phone->GetNode());

  // Phone::Open is given only a node, so the message travels in CurMsg, which must be set before
  // the phone opens.
  gameData->CurMsg = message;
  if (!eventName.empty()) pluginManager->LogEvent(eventName);
  CreatePhoneMessage();
}

void GameMapSceneManager::CreatePhoneMessage() {
  pluginManager->LogEvent("Scene_Entry", "From_Other", "map_phone");
  Phone::Open(messageTarget);
}

void GameMapSceneManager::PhoneControl(GameSceneId destination, PhoneMsgType message) {
  if (message == PhoneMsgType::ShowRankFirst) {
    // FirstMainFinish comes next: with no destination its popup opens at once and dragging is off,
    // otherwise it stays in CurMsg while GoTo carries on.
    gameData->CurMsg = PhoneMsgType::FirstMainFinish;
    if (destination == GameSceneId::None) {
      mainCtrl->isCanDrag = false;
      return CreatePhoneMessage();
    }
  }
  if (destination == GameSceneId::None) return;
  gameData->entryType = EntryFromType::Phone;
  GoTo(destination);
}

void GameMapSceneManager::CloseRankAndVideo() {
  // Acts only on the first closing, as the flag is cleared at the end. A waiting rank message goes
  // first and uses up isRankUp; the rating is requested only when there is none.
  if (!recordStateModel->IsFirstOpenVideo) return;
  if (std::exchange(gameData->isRankUp, false)) {
    gameData->CurMsg = PhoneMsgType::ShowRank;
    CreatePhoneMessage();
  } else if (gameData->isFinishShow) {
    gameData->canShowRateUs = true;
  }
  recordStateModel->IsFirstOpenVideo = false;
}

}  // namespace nuvo
