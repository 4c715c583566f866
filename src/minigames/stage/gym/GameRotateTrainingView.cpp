/*
 * Runs the spinning exercise from its choice by a named button to the end of its time. The choice
 * starts a countdown, and only after it does StartGame clear isTimeUp_, the flag that holds back
 * both swipes and Update. From then on a leftward swipe adds speed, while each frame takes a
 * little away and follows the root bone's yaw to count turns. A time-out or the gift panel sets
 * the flag again and brings a running spin to its end pose.
 */
#include "minigames/stage/gym/GameRotateTrainingView.h"

#include <algorithm>
#include <array>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "game/flow/GameMainController.h"
#include "game/flow/GestureSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/stage/gym/GymActions.h"
#include "minigames/stage/gym/TrainingSignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/ButtonSignals.h"

namespace nuvo {
namespace {

constexpr std::array kStarVale{20, 20, 15, 10};
constexpr float kCountDownSeconds = 3;
constexpr Vec3 kCameraPlace{0, 0.9f, 2.8f};
constexpr const char* kIdle = "Base Layer.Idle";
constexpr const char* kRotate = "Base Layer.Rotate";

// The two left diagonals count as well, so a slanted swipe still spins her.
bool IsLeftward(SwipeDirection direction) {
  using enum SwipeDirection;
  return direction == Left || direction == UpperLeftDiagonal || direction == LowerLeftDiagonal;
}

}  // namespace

void GameRotateTrainingView::OnRegister() {
  if (selfNames.empty()) selfNames = {"Training_Rotate", "Training_Close"};
  // May come back empty when there is no girl yet; ProcessNameButtonClick then looks again.
  rotateTrans_ = FindRootBone();
  nameButtonSignal->Listen(this, &GameRotateTrainingView::ProcessNameButtonClick);
  swipeGestureSignal->Listen(this, &GameRotateTrainingView::ProcessSwipeGesture);
  timeOutSignal->Listen(this, &GameRotateTrainingView::StopGame);
  openGiftPanelSignal->Listen(this, &GameRotateTrainingView::StopGame);
  giftGoldMoveFinishSignal->Listen(this, &GameRotateTrainingView::SceneTimesAdd);
}

void GameRotateTrainingView::OnUnRegister() {
  // The animator sits on the girl's own node, so the changed speed is undone before the reference
  // is dropped.
  if (targetAnimator_) targetAnimator_->speed = 1;
  targetTrans_ = {};
  targetAnimator_ = {};
  rotateTrans_ = {};
}

Ref<Node> GameRotateTrainingView::FindRootBone() const {
  const Ref<CharacterController> girl = dressController->MainCharacter();
  return girl && girl->mCharacterTrans ? girl->mCharacterTrans->FindChild("Bip001") : Ref<Node>();
}

void GameRotateTrainingView::ProcessNameButtonClick(const std::string& name) {
  enableSelf_ = std::ranges::count(selfNames, name) > 0;
  if (!enableSelf_) {
    targetTrans_ = {};
    targetAnimator_ = {};
    return;
  }
  const Ref<CharacterController> girl = dressController->MainCharacter();
  targetTrans_ = girl ? girl->mCharacterTrans : Ref<Node>();
  targetAnimator_ = targetTrans_ ? targetTrans_->Get<Animator>() : Ref<Animator>();
  if (!rotateTrans_) rotateTrans_ = FindRootBone();
  if (Camera* camera = Camera::Main()) MoveLocalTo(&camera->GetNode(), kCameraPlace, 0.8f);
  // A second choice during the countdown begins it anew, so two countdowns never run side by side.
  StopRoutine("StartGame");
  Run(StartGame(), "StartGame");
  if (name != "Training_Close")
    pluginManager->CommonButtonClickRecord("Gym_Choose_Exercise", {"Exercise"}, {"Spin"}, false);
}

Routine GameRotateTrainingView::StartGame() {
  if (countDown) countDown->SetActive(true);
  if (targetAnimator_) targetAnimator_->SetBool("RotateEnd", false);
  if (RotateCountText) RotateCountText->text = "0";
  co_await Seconds(kCountDownSeconds);
  if (!gameRecord->firstTrainingRotateTipShowed) {
    if (Tip) Tip->SetActive(true);
    gameRecord->firstTrainingRotateTipShowed = true;
  }
  isTimeUp_ = false;
  // With no last yaw, the first frame compares the yaw with itself, so a pose left from an earlier
  // run can't count as a turn.
  lastYaw_.reset();
  startTimingSignal->Dispatch();
  setTrainingTypeSignal->Dispatch(TrainingGameType::Rotate);
}

void GameRotateTrainingView::ProcessSwipeGesture(const SwipeGesture& swipe) {
  if (!enableSelf_ || !targetAnimator_ || isTimeUp_) return;
  if (mainController->IsCanvasTouched() || !IsLeftward(swipe.direction)) return;
  // Set only from idle; Update clears it once the Rotate state is reached, so that one swipe
  // doesn't start a second spin later.
  if (targetAnimator_->CurrentState() == kIdle) targetAnimator_->SetBool("StartRotate", true);
  soundManager->PlaySound(CustomSoundMapping::Map().Rotate, SoundLayer::Main, false);
  AddRotateSpeed(1);
  if (Tip && Tip->IsActiveSelf()) Tip->SetActive(false);
}

// Takes a swipe as a positive value and the loss of a frame as a negative one. In the Rotate state
// a swipe lifts the playback speed by 0.4 within 1 to 1.5: from 1 to 1.4, then to 1.5 rather than
// 1.8. In other states it is 1. "RotateSpeed" takes the value itself: a swipe at 0.3 gives 1, not
// 1.3, and at the default loss of 0.1 a second it is back at 0 after ten seconds.
void GameRotateTrainingView::AddRotateSpeed(float value) {
  Animator& animator = *targetAnimator_;
  const std::string state = animator.CurrentState();
  animator.speed = state == kRotate ? std::clamp(animator.speed + (value > 0 ? 0.4f : value), 1.f, 1.5f) : 1.f;
  animator.SetFloat("RotateSpeed", std::clamp(animator.GetFloat("RotateSpeed") + value, -0.5f, 1.f));
  // The break is only remembered here; its tip waits until she stands idle again, and the game
  // record keeps it from showing twice. Update's call each frame is what notices both states
  // without a swipe.
  if (state == "Base Layer.Rotate_Break") isFirstBreak_ = true;
  if (!gameRecord->firstTrainingRorateBreakTipShowed && isFirstBreak_ && state == kIdle) {
    gameRecord->firstTrainingRorateBreakTipShowed = true;
    if (Tip) Tip->SetActive(true);
  }
}

void GameRotateTrainingView::Update() {
  if (!enableSelf_ || !targetAnimator_ || isTimeUp_) return;
  AddRotateSpeed(-(Time::Delta() * reduceSpeed));
  if (GymActions::IsInState(*targetAnimator_, "Rotate")) targetAnimator_->SetBool("StartRotate", false);
  CountTurns();
}

// A point needs two stretches of yaw in turn: 300 to 360 arms the count, and 10 to 60 scores.
// Rocking to and fro within the second stretch therefore scores once. Stretches are tested against
// the whole way since the last frame, so a long frame can't jump over one.
void GameRotateTrainingView::CountTurns() {
  if (!rotateTrans_) return;
  const float yaw = Repeat(rotateTrans_->LocalEuler().y, 360);
  const float last = lastYaw_.value_or(yaw);
  lastYaw_ = yaw;
  // A spin only turns her on, by two thirds of a turn at most in the longest frame; otherwise her yaw settles back the
  // shorter way.
  const bool spinning =
      GymActions::IsInState(*targetAnimator_, "Rotate") || GymActions::IsInState(*targetAnimator_, "Rotate_Start");
  // Not spinning, a yaw from 350 to 20 is 30 degrees on, while one from 20 to 350 would be 330 on
  // and is taken as 30 back.
  const GymActions::Sweep turn{last, yaw, 360, spinning || Repeat(yaw - last, 360) <= 180};
  const auto home = turn.Meets(300, 360), point = turn.Meets(10, 60);
  // In the order in which she passed them: a long frame may end one turn and begin the next.
  const bool homeFirst = home && (!point || *home <= *point);
  // Spinning from 290 to 20, she meets 300 after 10 degrees and 10 after 80, so the count is armed
  // and then scored in the same frame. Met the other way round, the point is judged by the old
  // flag and the arming is kept for the next turn.
  if (homeFirst) AddCount_ = false;
  if (point && !AddCount_) CountTurn();
  if (home && !homeFirst) AddCount_ = false;
}

void GameRotateTrainingView::CountTurn() {
  AddCount_ = true;
  const int count = GymActions::CountPoint(RotateCountText);
  scoreAddAnimationSignal->Dispatch();
  // Points 3, 6 and 9 bring a coin; 4 and 5 do not.
  if (count % 3 == 0) generateStarSignal->Dispatch(GymActions::CoinForVisit(kStarVale, gameRecord->SpineSceneTimes));
}

void GameRotateTrainingView::StopGame() {
  // ProcessNameButtonClick drops the animator when another exercise is chosen, so signals meant
  // for that one end here.
  if (!targetAnimator_) return;
  targetAnimator_->speed = 1;
  if (Tip && Tip->IsActiveSelf()) Tip->SetActive(false);
  isTimeUp_ = true;
  // A start still pending would otherwise set her spinning after the run is over.
  targetAnimator_->SetBool("StartRotate", false);
  const std::string& state = targetAnimator_->CurrentState();
  if (state == kRotate || state == "Base Layer.Rotate_Start")
    Run(GymActions::PlayChataterAnimation([this] { return targetAnimator_; }, "RotateEnd", "Base Layer.Rotate_End"));
}

void GameRotateTrainingView::SceneTimesAdd() {
  // The rope exercise listens to the same signal, so the selection decides whose visits grow; the
  // number is passed to CoinForVisit.
  if (enableSelf_) gameRecord->SpineSceneTimes += 1;
}

NUVO_COMPONENT(GameRotateTrainingView, selfNames, reduceSpeed, RotateCountText, Tip, countDown);

}  // namespace nuvo
