/*
 * Decides whether to ask for a rating, and handles the answers in the game's own popup. The
 * command either opens the SDK's popup or sends RateUsCloseSignal; the listener's answers all pass
 * through RateUsClose, which sends the same signal. Both use isCanShowRateUs in gameData: once
 * RateUsClose clears it, the command goes straight to the signal.
 */
#include "game/parents/RateUsPrompt.h"

#include "engine/core/Service.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/widgets/GameButtonSignals.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/views/GameView.h"
#include "publishing/rateus/RateUsService.h"
#include "publishing/rateus/RateUsSignals.h"
#include "publishing/sdk/BRPRateUs.h"

namespace nuvo {

void GameShowRateUsCommand::Execute() {
  const bool mayAsk = rateUsService->ShouldShowRateUs() && record->getCanRateus() && gameData->isCanShowRateUs;
  // A refusal still sends the close signal, so whatever waits for the prompt to end can go on.
  mayAsk ? Service<BRPRateUs>().Popup() : rateUsClose->Dispatch();
}

/// The game's own rate-us popup. Whatever the answer, it asks no more in this run.
class RateUsEventListener : public GameView {
 public:
  void RateUsClose() {
    soundManager->PlaySound({"1.01"}, SoundLayer::Main, false);
    gameData->isCanShowRateUs = false;
    rateUsClose->Dispatch();
    setButtonStateSignal->Dispatch(true);
    // The image goes clear at once, while the modal closes only after the half-second shrink.
    Get<Image>()->color = Color::Clear();
    ScaleTo(GetNode(), Vec3(0), 0.5f, Ease::InBack).Unscaled().OnComplete([this] { Get<AppModalView>()->Close(); });
  }

  void RateUsLater() {
    Log::Info("Later");
    RateUsClose();
  }

  void RateUsNow() {
    Log::Info("Now");
    // This answer also changes the record; RateUsLater leaves that alone and clears only the flag
    // in gameData.
    mGameRecordStateModel->setCanRateus(false, true);
    RateUsClose();
    Service<BRPRateUs>().Popup();
  }

 private:
  void OnUnRegister() override { Resources::UnloadUnused(); }

  Inject<RateUsCloseSignal> rateUsClose{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameRecordStateModel> mGameRecordStateModel{this};
  Inject<GameData> gameData{this};
  Inject<SetButtonStateSignal> setButtonStateSignal{this};
};
NUVO_COMPONENT(RateUsEventListener, RateUsClose, RateUsLater, RateUsNow);

}  // namespace nuvo
