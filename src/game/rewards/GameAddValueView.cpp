/*
 * Turns arriving coins into a scene's progress. Coins wait in a queue that a single routine
 * empties, and each is stored in GameData at once while the bar and text catch up point by point.
 * Only after a coin has been counted is the value capped and the gift requested.
 */
#include "game/rewards/GameAddValueView.h"

#include <algorithm>
#include <cmath>

#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/Replay.h"

namespace nuvo {

namespace {

constexpr float kSecondsPerPoint = 0.03f, kEffectSeconds = 2;
constexpr float kValueOfAGift = 100;

}  // namespace

NUVO_COMPONENT(GameAddValueView, sceneId, maxValue, BarImage, starAnima, scoreText, Effect);

void GameAddValueView::OnRegister() {
  if (scoreText) scoreText->text = "0/100";
  goldMoveFinishSignal->Listen(this, &GameAddValueView::AddValue);
}

void GameAddValueView::AddValue(int value) {
  Replay(starAnima);
  if (starAnima) Replay(ParticlesBelow(starAnima->GetNode()));
  waitingCoins_.push_back(value);
  // A coin that arrives during a count just joins the queue, and the running loop picks it up. A
  // second routine would animate the same bar at the same time.
  if (!counting_.IsRunning()) counting_ = Run(CountCoins());
}

Routine GameAddValueView::CountCoins() {
  while (!waitingCoins_.empty()) {
    // When the bar is already full, the remaining coins are dropped without FinishCoin, so the
    // gift is not requested again.
    if (Value() >= float(maxValue)) {
      gameData->SetSceneValue(sceneId, float(maxValue));
      Show(Value());
      waitingCoins_.clear();
      co_return;
    }
    const int coin = waitingCoins_.front();
    waitingCoins_.pop_front();
    co_await CountUp(coin);
    FinishCoin();
  }
}

Routine GameAddValueView::CountUp(int coin) {
  const float shown = Value();
  // A negative coin cannot take the value below 0. The sum may pass maxValue until FinishCoin caps
  // it.
  gameData->SetSceneValue(sceneId, std::max(shown + float(coin), 0.f));
  // Only the points that still fit are counted: at 95 of 100, a coin of 20 counts 5 points in 0.15
  // seconds. A coin of zero or less skips the count, and FinishCoin shows the result.
  const int points = std::min(coin, int(std::ceil(float(maxValue) - shown)));
  if (points <= 0) co_return;
  // Each point takes its time on the clock, not a frame at least: a long frame shows all the points of its time.
  Show(shown + 1);
  // The floor plus one shows a point at the start of its time, and the minimum stops the end from
  // showing one too many: with 5 points, 2.5 shows the third and 5 stays at 5.
  co_await ValueTo(
      Ref<Node>(&GetNode()), 0, float(points), float(points) * kSecondsPerPoint,
      [this, shown, points](float counted) { Show(shown + std::min(std::floor(counted) + 1, float(points))); });
}

void GameAddValueView::FinishCoin() {
  if (Value() >= float(maxValue)) {
    gameData->SetSceneValue(sceneId, float(maxValue));
    if (const Ref<Node> effect = Effect) {
      effect->SetActive(true);
      Invoke(kEffectSeconds, [effect] { effect->SetActive(false); });
    }
  }
  Show(Value());

  if (sceneId == GameSceneId::School) {
    const std::string percent = fmt::format("{}%", Value());
    if (gameRecordStateModel->IsInTutorial())
      pluginManager->LogEvent("First_Time_Flow_School_Date_Positive_Response", "Progress_Bar", percent);
    pluginManager->LogEvent("School_Date_Positive_Response", "Progress_Bar", percent);
  }

  // The exact comparison relies on the cap above: 95 plus 20 has become 100 by now.
  if (Value() != kValueOfAGift) return;
  gameRequestGiftSignal->Dispatch(sceneId);
  gameRecordStateModel->AddSceneComplteCount(sceneId);
  pluginManager->SceneCompleteRecord();
}

void GameAddValueView::Show(float value) {
  BarImage->fillAmount = std::clamp(value / float(maxValue), 0.f, 1.f);
  if (scoreText) scoreText->text = fmt::format("{}/{}", int(value), maxValue);
}

float GameAddValueView::Value() const { return gameData->GetSceneValue(sceneId); }

}  // namespace nuvo
