#include "game/rewards/GameGiftView.h"

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/GameGoldMoveView.h"
#include "game/rewards/Levels.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/effects/AutoEffects.h"

namespace nuvo {

namespace {

constexpr float kLandingSeconds = 0.7f, kPatienceSeconds = 3;
constexpr float kLidSeconds = 0.5f, kCoinSeconds = 4.5f, kStarSeconds = 2;
constexpr int kScorePerFan = 5;
constexpr Vec2 kPortraitSize{80, 80};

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
  ShowLevel();
  ShowPortrait();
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
  if (!std::exchange(canOpen_, false)) return;
  for (const auto& coin : star) coin->SetEnabled(true);
  Get<ClipPlayer>()->Play("GiftOpenAnimation");
  soundManager->PlaySound(CustomSoundMapping::Map().OpenGift, SoundLayer::Main, false);
  Run(Celebrate());
}

Routine GameGiftView::Celebrate() {
  co_await Seconds(kLidSeconds);
  starPar->SetActive(true);
  co_await Seconds(kCoinSeconds);
  if (!isDanceGift) {
    mapStar->GetNode().SetActive(true);
    mapStar->SetEnabled(true);
    Get<ClipPlayer>()->Play("GiftMapStar");
    co_await Seconds(kStarSeconds);
  }

  Signal<>& next = isLevelUp_ ? static_cast<Signal<>&>(*levelUpSignal) : *giftGoldMoveFinishSignal;
  GetNode().GetInParents<AppModalView>()->Close();
  next.Dispatch();
}

void GameGiftView::ProcessIncrease() {
  recordStateModel->Change(
      [this](GameRecordData& record) { isLevelUp_ |= GainFans(record, gameData->CurSceneScore / kScorePerFan); });
  ShowLevel();
}

void GameGiftView::ShowLevel() {
  const GameRecordStateModel& record = *recordStateModel;
  LVPower->fillAmount = LevelProgress(record.fansValue, record.lastLevelPoint, record.currentLevelPoint);
  LVText->text = fmt::format("LV.{}", *record.levelValue);
}

void GameGiftView::ShowPortrait() {
  // There is none before the player has first left the boutique.
  const std::string file = GamePluginManager::GetTexturePersistentDataPath(GamePluginManager::characterAvatarImagePath);
  if (std::error_code error; !std::filesystem::exists(file, error)) return;
  Run(pluginManager->ProcessDownloadImage(file, [this](std::shared_ptr<Texture> picture) {
    if (!picture) return;
    playerIcon->sprite = Sprite::Create(std::move(picture));
    playerIcon->GetNode().GetRect().SetSize(kPortraitSize);
  }));
}

}  // namespace nuvo
