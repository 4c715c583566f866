/*
 * Shows the next button and a hint bubble once the gift's coins have landed, or loads the map if
 * there is no bubble. The bubble's life is a chain of steps held in one handle, so starting a step
 * first stops the one before it. A "BubbleBg" bubble repeats: it grows for 0.5 seconds, pulses for
 * 10, hides for 20 and returns.
 */
#include "game/rewards/GameBubbleView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

constexpr float kPopSeconds = 0.5f, kShownSeconds = 10, kHiddenSeconds = 20;
constexpr Vec3 kPulseScale{1.1f};

// Old tweens go first, since a pulse still running would overwrite the new scale. The scale is set
// before the node becomes active, so it does not appear at its old size.
void ShowAtScale(Node& node, float scale) {
  CancelTweens(&node);
  node.SetLocalScale(Vec3(scale));
  node.SetActive(true);
}

}  // namespace

NUVO_COMPONENT(GameBubbleView, next, bubbleTip, bubbleShowTip);

void GameBubbleView::OnRegister() {
  giftGoldMoveFinishSignal->Listen(this, &GameBubbleView::FirstAppearTips);
  closeBubbleTipSignal->Listen(this, &GameBubbleView::CloseBubbleTip);
}

void GameBubbleView::Start() {
  GameView::Start();
  if (next) next->SetActive(false);
  if (bubbleTip) bubbleTip->SetActive(false);
  // The swap comes after the hiding above, so the ordinary bubble stays hidden during the
  // tutorial.
  if (recordStateModel->IsInTutorial() && bubbleShowTip) bubbleTip = bubbleShowTip;
}

void GameBubbleView::FirstAppearTips() {
  if (!bubbleTip) return loadLevelSignal->Dispatch(GameSceneId::Map);
  // Without a next button the bubble does not appear either.
  if (!next) return;
  Run(ShowNextButton());
  ShowBubble();
}

void GameBubbleView::CloseBubbleTip() {
  if (!bubbleTip) return;
  bubbleTip->SetActive(false);
  bubbleStep_.Stop();
  bubbleStep_ = Invoke(kHiddenSeconds, [this] { ShowBubble(); });
}

Routine GameBubbleView::ShowNextButton() {
  soundManager->PlaySound(CustomSoundMapping::Map().OpenNextButton, SoundLayer::Main, false);
  ShowAtScale(*next, 0);
  co_await ScaleTo(next, Vec3(1), 1, Ease::OutElastic);
  // Not awaited: the routine ends here while the pulse goes on.
  ScaleTo(next, kPulseScale, 1).PingPong();
}

void GameBubbleView::ShowBubble() {
  soundManager->PlaySound(CustomSoundMapping::Map().OpenBubble, SoundLayer::Main, false);
  bubbleStep_.Stop();
  bubbleStep_ = Run(bubbleTip->name == "BubbleBg" ? PulseAndLeave() : PopUpToStay());
}

Routine GameBubbleView::PopUpToStay() {
  pluginManager->CommonButtonClickRecord("End_Scene_PopUp", {EnumName(gameData->currentSceneId)}, {"Open"}, false);
  ShowAtScale(*bubbleTip, 0.1f);
  co_await ScaleTo(bubbleTip, Vec3(1), kPopSeconds, Ease::OutBack);
  // The shade is optional and comes on only after the pop has finished.
  if (const Ref<Node> shade = bubbleTip->FindChild("gray")) shade->Get<Image>()->SetEnabled(true);
}

Routine GameBubbleView::PulseAndLeave() {
  ShowAtScale(*bubbleTip, 0);
  co_await ScaleTo(bubbleTip, Vec3(1), kPopSeconds);
  ScaleTo(bubbleTip, kPulseScale, 0.6f).PingPong();
  co_await Seconds(kShownSeconds);
  CloseBubbleTip();
}

}  // namespace nuvo
