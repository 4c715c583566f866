/*
 * Runs the gift popup from landing to closing. A timed routine lets the gift be opened by
 * whichever comes first: a tap, the back key or the end of the wait. Opening starts the coins' own
 * timers and the closing sequence side by side. They meet in isLevelUp_, which landing coins set
 * and the last step reads to choose the signal.
 */
#include "game/rewards/GameGiftView.h"

#include "engine/core/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/GameGoldMoveView.h"
#include "game/rewards/Levels.h"
#include "game/rewards/PlayerBadge.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/effects/AutoEffects.h"

namespace nuvo {

namespace {

constexpr float kLandingSeconds = 0.7f, kPatienceSeconds = 3;
constexpr float kLidSeconds = 0.5f, kCoinSeconds = 4.5f, kStarSeconds = 2;
constexpr int kScorePerFan = 5;

}  // namespace

NUVO_COMPONENT(GameGiftView, star, isDanceGift, mapStar, LVPower, LVText, playerIcon, lighting, lighting1, starPar,
               OnButtonClicked);

void GameGiftView::OnRegister() {
  oneMoveFinishSignal->Listen(this, &GameGiftView::ProcessIncrease);
  backButtonService->AddListener(this);
}

void GameGiftView::OnUnRegister() { Resources::UnloadUnused(); }

void GameGiftView::Start() {
  GameView::Start();
  lighting->SetActive(false);
  lighting1->SetEnabled(false);
  for (const auto& coin : star) coin->SetEnabled(false);
  PlayerBadge::ShowLevel(*LVPower, *LVText, *recordStateModel);
  Run(PlayerBadge::ShowPortrait(*pluginManager, playerIcon));
  Run(WaitToBeOpened());
}

void GameGiftView::OnPointerClick(const PointerEvent&) {
  Log::Info("pointer");
  OpenGift();
}

bool GameGiftView::HandleBackButtonPress() {
  OpenGift();
  return true;
}

Routine GameGiftView::WaitToBeOpened() {
  co_await Seconds(kLandingSeconds);
  canOpen_ = true;
  lighting->SetActive(true);
  lighting1->SetEnabled(true);
  co_await Seconds(kPatienceSeconds);
  OpenGift();
}

void GameGiftView::OpenGift() {
  // Taking the flag lets one caller through; the wait still running after an early tap finds it
  // false and does nothing.
  if (!std::exchange(canOpen_, false)) return;
  for (const auto& coin : star) coin->SetEnabled(true);
  Get<ClipPlayer>()->Play("GiftOpenAnimation");
  soundManager->PlaySound(CustomSoundMapping::Map().OpenGift, SoundLayer::Main, false);
  Run(Celebrate());
}

Routine GameGiftView::Celebrate() {
  co_await Seconds(kLidSeconds);
  starPar->SetActive(true);
  // To count towards the level a coin must land before SendSignal(): its flyTime plus 0.8 seconds
  // of flight has to fit into 0.5 + 4.5 = 5 seconds for a dance gift, 7 for others.
  co_await Seconds(kCoinSeconds);
  if (!isDanceGift) {
    mapStar->GetNode().SetActive(true);
    mapStar->SetEnabled(true);
    Get<ClipPlayer>()->Play("GiftMapStar");
    co_await Seconds(kStarSeconds);
  }

  GetNode().GetInParents<AppModalView>()->Close();
  SendSignal();
}

// Only one goes out, because the level popup dispatches giftGoldMoveFinishSignal itself as it
// closes.
void GameGiftView::SendSignal() { isLevelUp_ ? levelUpSignal->Dispatch() : giftGoldMoveFinishSignal->Dispatch(); }

void GameGiftView::ProcessIncrease() {
  recordStateModel->Change([this](GameRecordData& record) {
    // Runs once for each coin that lands. The division drops the remainder: a score of 163 adds 32
    // fans.
    record.fansValue += gameData->CurSceneScore / kScorePerFan;
    // With |= the check is made even after an earlier coin has raised the level, and that coin's
    // result is kept.
    isLevelUp_ |= CheckIsUpdate(record);
  });
  PlayerBadge::ShowLevel(*LVPower, *LVText, *recordStateModel);
}

}  // namespace nuvo
