/*
 * Flies a star to the counter, adds it to the count and signals its arrival, and also shows a
 * counter whose maximum follows the number of shows. The flying star does not draw the number
 * itself: that is left to whoever listens to starFinish.
 */
#include "game/map/MapStars.h"

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr float kFlightSeconds = 0.8f;

int StarsForShow(int showTimes) {
  switch (showTimes) {
    case 1:
      return 1;
    case 2:
      return 3;
    case 3:
      return 7;
    default:
      return 10;
  }
}

}  // namespace

NUVO_COMPONENT(GameMapStarMove, targetPos);
NUVO_COMPONENT(GameMapStarView, starProcessImage, starText);

void ShowStarCount(Image& bar, Label& text, int stars, int maxStars) {
  // The casts keep the fraction, so 2 of 3 fills 0.67 of the bar; a maximum of 0 leaves it empty
  // instead of dividing by zero.
  bar.fillAmount = maxStars > 0 ? float(stars) / float(maxStars) : 0;
  text.SetText(fmt::format("{} / {}", stars, maxStars));
}

void GameMapStarMove::Start() {
  GameView::Start();
  Run(FlyStar());
}

Routine GameMapStarMove::FlyStar() {
  co_await Seconds(0.2f);
  if (targetPos) {
    MoveLocalTo(GetNode(), targetPos->Position(), kFlightSeconds);
  } else {
    Log::Error("{} has no counter to fly to", Name());
  }
  ScaleTo(GetNode(), Vec3(0.9f), kFlightSeconds);
  co_await Seconds(kFlightSeconds);
  soundManager->PlaySound(CustomSoundMapping::Map().MapStarFlyToMapButton, SoundLayer::Main, false);
  // Raised before the signal, because MapSceneManager's answer to it reads lastStarCount.
  ++gameData->lastStarCount;
  starFinish->Dispatch();
  GetNode().Destroy();
}

void GameMapStarView::Start() {
  GameView::Start();
  ComputeStar();
}

void GameMapStarView::ComputeStar() {
  recordStateModel->Change([](GameRecordData& record) {
    record.maxStar = StarsForShow(record.showTimes);
    // With showTimes at 2, a record of 5 stars is cut to the maximum of 3, in the record as well
    // as on screen.
    record.currentStar = std::min(record.currentStar, record.maxStar);
  });
  ShowStarCount(*starProcessImage, *starText, recordStateModel->currentStar, recordStateModel->maxStar);
}

}  // namespace nuvo
