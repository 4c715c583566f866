/*
 * The views around a gym run: the count-down before it, the clock during it, a coin for each point
 * and the buttons of the finish panel. They hold no references to each other and are driven by
 * signals, apart from the count-down, which starts when its node is enabled. The clock ends a run
 * by dispatching the time-out signal.
 */
#include "minigames/stage/gym/TrainingFrame.h"

#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/stage/gym/TrainingSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr float kCountStepSeconds = 0.5f;
constexpr Vec3 kStarPlace{-105, -16, 10};

}  // namespace

void GameTrainingCountDownView::OnEnable() {
  GameView::OnEnable();
  Run(StartCountDown(), "StartCountDown");
}

Routine GameTrainingCountDownView::StartCountDown() {
  // The first time it is switched on, it registers only after this.
  if (!soundManager) co_await NextFrame();
  const Ref<Node> self = &GetNode();
  self->SetLocalScale(Vec3(1));
  const Ref<Image> picture = Get<Image>();
  // Each picture takes two steps of 0.5 seconds, growing and shrinking back, so three pictures
  // last 3 seconds.
  for (int index = int(countDownSprites.size()) - 1; index >= 0; --index) {
    soundManager->PlaySound(CustomSoundMapping::Map().Timing, SoundLayer::Main, false);
    if (picture) picture->sprite = countDownSprites[index];
    ScaleTo(self, Vec3(2), kCountStepSeconds);
    co_await Seconds(kCountStepSeconds);
    ScaleTo(self, Vec3(1), kCountStepSeconds);
    co_await Seconds(kCountStepSeconds);
  }
  self->SetActive(false);
}

void GameTimingTrainingView::OnRegister() {
  startTimingSignal->Listen(this, &GameTimingTrainingView::StartTiming);
  pauseTimeSignal->Listen(this, [this](bool pause) { pause_ = pause; });
}

void GameTimingTrainingView::StartTiming() {
  pause_ = false;
  tempTime_ = 0;
  if (clockImage) clockImage->fillAmount = 1;
  // A second start replaces the running count. Two routines side by side would both add to
  // tempTime_ and the clock would run double.
  StopRoutine("Timing");
  Run(Timing(), "Timing");
}

Routine GameTimingTrainingView::Timing() {
  // A hold takes effect once the running second is over; after a release a whole second counts again. Every second
  // that the game's time has passed counts, several after a long frame, so that a run lasts its time at any frame step.
  while (tempTime_ < Time) {
    while (pause_) co_await NextFrame();
    co_await CountPeriods(1, [this](int64_t) {
      ++tempTime_;
      // With a Time of 30, the picture is half full after 15 seconds.
      if (clockImage) clockImage->fillAmount = 1 - float(tempTime_) / float(Time);
      // Answering false ends this count, either for a hold, which the outer loop then waits out,
      // or because the time is up. A hold that comes during the last second does not keep back the
      // time-out.
      return !pause_ && tempTime_ < Time;
    });
  }
  timeOutSignal->Dispatch();
}

void GameTraningGoldView::OnRegister() { generateStarSignal->Listen(this, &GameTraningGoldView::GenerateStar); }

void GameTraningGoldView::GenerateStar(int value) {
  // Without a node of that name the star is created with no parent.
  const Ref<Node> parent = Node::Find(ParentSceneObjectName);
  const Ref<Node> star = Instantiate(starPerfabName, parent ? &*parent : nullptr);
  if (star) {
    star->SetLocalPosition(kStarPlace);
    star->SetLocalScale(Vec3(1));
    star->SetAsLastSibling();
  }
  Run(DestoryStar(star, value));
}

Routine GameTraningGoldView::DestoryStar(Ref<Node> star, int value) {
  co_await Seconds(0.1f);
  co_await Seconds(0.3f);
  soundManager->PlaySound(CustomSoundMapping::Map().GoldFlyToTarget, SoundLayer::Main, false);
  // The value goes out 0.4 seconds after the point even if no star could be created, so the coin
  // counts whether or not it was seen.
  goldMoveFinishSignal->Dispatch(value);
  if (star) star->Destroy();
}

void GameSetTrainingFinshView::OnRegister() {
  setTrainingTypeSignal->Listen(this, &GameSetTrainingFinshView::SetTrainingType);
}

void GameSetTrainingFinshView::SetTrainingType(TrainingGameType type) {
  const bool rotated = type == TrainingGameType::Rotate;
  // The button to repeat the exercise goes with the one for the other exercise. A type other than
  // Rotate is treated as jumping.
  for (const Ref<Node>& button : rotated ? std::initializer_list<Ref<Node>>{jumpingSceneObject, againRoateSceneObject}
                                         : std::initializer_list<Ref<Node>>{againjumpingSceneObject, roateSceneObject})
    if (button) button->SetActive(true);
}

NUVO_COMPONENT(GameTrainingCountDownView, countDownSprites);
NUVO_COMPONENT(GameTimingTrainingView, Time, clockImage);
NUVO_COMPONENT(GameTraningGoldView, starPerfabName, ParentSceneObjectName);
NUVO_COMPONENT(GameSetTrainingFinshView, roateSceneObject, jumpingSceneObject, againRoateSceneObject,
               againjumpingSceneObject);

}  // namespace nuvo
