#include "minigames/stage/gym/GameJumpTrainingView.h"

#include <algorithm>
#include <array>
#include <utility>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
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

constexpr std::array kStarVale{20, 17, 9, 5};
constexpr float kCountDownSeconds = 3, kHintDelaySeconds = 1.6f, kAfterFallSeconds = 0.8f;
constexpr float kTripFrom = 0.32f, kTripTo = 0.36f, kClearedAt = 0.41f;
/// How long a jump keeps her off the ground, from the press of its tap: her jump's 0.72 s and the frames that begin it,
/// at 60 frames a second.
constexpr double kAirSeconds = 0.75;
/// As the way into a jump fades.
constexpr float kJumpFadeSeconds = 0.05f;
constexpr Vec3 kCameraPlace{0, 1.05f, 3.3f};

}  // namespace

void GameJumpTrainingView::OnRegister() {
  if (selfNames.empty()) selfNames = {"Training_Jumping"};
  if (ropeTrans) ropeAnimation_ = ropeTrans->Get<ClipPlayer>();
  nameButtonSignal->Listen(this, &GameJumpTrainingView::ProcessNameButtonClick);
  tapGestureSignal->Listen(this, &GameJumpTrainingView::ProcessTapGesture);
  giftGoldMoveFinishSignal->Listen(this, &GameJumpTrainingView::SceneTimesAdd);
  mTrainingOpenGiftPanel->Listen(this, &GameJumpTrainingView::StopGame);
  mTimeOutSignal->Listen(this, &GameJumpTrainingView::StopGame);
  dicCharacterAnimAudio_ = {{"Jump01", "2.11"}, {"Jump02", "2.12"}, {"JumpFailed", "2.13"}};
}

void GameJumpTrainingView::OnUnRegister() {
  targetTrans_ = {};
  targetAnimator_ = {};
  ropeAnimation_ = {};
  ropeTrans = {};
  JumpCountText = {};
  Tip = {};
  countDown = {};
}

void GameJumpTrainingView::ProcessNameButtonClick(const std::string& name) {
  enableSelf_ = std::ranges::count(selfNames, name) > 0;
  const Ref<CharacterController> girl = enableSelf_ ? dressController->MainCharacter() : Ref<CharacterController>();
  targetTrans_ = girl ? girl->mCharacterTrans : Ref<Node>();
  if (ropeTrans) ropeTrans->SetActive(enableSelf_);
  if (!enableSelf_) {
    targetAnimator_ = {};
    return;
  }
  targetAnimator_ = targetTrans_ ? targetTrans_->Get<Animator>() : Ref<Animator>();
  if (Camera* camera = Camera::Main()) MoveLocalTo(&camera->GetNode(), kCameraPlace, 0.8f);
  isTimeUp_ = true;
  StopRoutine("StartNewGame");
  Run(StartNewGame(), "StartNewGame");
  audioSource_ = GetNode().GetOrAdd<AudioSource>();
  audioSource_->playOnAwake = false;
  if (name != "Training_Close")
    pluginManager->CommonButtonClickRecord("Gym_Choose_Exercise", {"Exercise"}, {"Jump"}, false);
}

Routine GameJumpTrainingView::StartNewGame() {
  if (countDown) countDown->SetActive(true);
  if (JumpCountText) JumpCountText->text = "0";
  co_await Seconds(kCountDownSeconds);
  isTimeUp_ = false;
  mStartTimingSignal->Dispatch();
  mSetTrainingTypeSignal->Dispatch(TrainingGameType::Jumping);
  Run(StartGame(), "StartGame");
  co_await Seconds(kHintDelaySeconds);
  if (gameRecord->firstTrainingJumpingTipShowed) co_return;
  gameRecord->firstTrainingJumpingTipShowed = true;
  if (ropeAnimation_) {
    if (ClipState* swing = ropeAnimation_->Find("rope02")) swing->speed = 0;
  }
  mPauseTimeSignal->Dispatch(true);
  if (Tip) Tip->SetActive(true);
}

void GameJumpTrainingView::PlayRope(const std::string& clip) {
  if (!ropeAnimation_) return;
  ropeAnimation_->Stop();
  ropeAnimation_->Play(clip);
}

float GameJumpTrainingView::RopeTime() {
  const ClipState* swing = ropeAnimation_ ? ropeAnimation_->Find("rope02") : nullptr;
  return swing ? swing->NormalizedTime() : 0;
}

Routine GameJumpTrainingView::StartGame() {
  PlayRope("rope01");
  const ClipState* first = ropeAnimation_ ? ropeAnimation_->Find("rope01") : nullptr;
  co_await Seconds(first ? first->Length() : 0);
  for (bool firstSwing = true;; firstSwing = false) {
    if (isTimeUp_) {
      if (ropeTrans) ropeTrans->SetActive(false);
      co_return;
    }
    co_await EndOfFrame();
    // The first run's hint holds the swing until a tap, and its bound with it.
    co_await Until([this] { return RopeTime() == 0; },
                   ropeAnimation_ ? ropeAnimation_->EndBound("the rope's swing") : Bound{});
    // The first swing starts afresh, where the hint's wait expects it; each after it from where the last one's frame
    // left off, so that the rope keeps its beat, and a run its swings, at any frame step.
    if (firstSwing)
      PlayRope("rope02");
    else if (ropeAnimation_)
      ropeAnimation_->PlayNext("rope02");
    AddCount_ = false;
    co_await EndOfFrame();
  }
}

void GameJumpTrainingView::Update() {
  if (!enableSelf_ || !targetTrans_ || isTimeUp_ || !ropeAnimation_) return;
  const float time = RopeTime();
  // The way the swing went since the last frame; a swing that has begun again went from its start. The rope was last
  // stepped at the end of the frame before this one.
  const GymActions::Sweep swing{time < lastRopeTime_ ? 0 : lastRopeTime_, time};
  const std::pair<double, double> went{lastRopeSeen_, Time::Exact() - Time::Delta()};
  lastRopeTime_ = time;
  lastRopeSeen_ = went.second;
  if (!isFall_ && ropeAnimation_->CurrentClip() == "rope02" && IsCaught(swing, went)) {
    StopRoutine("StartGame");
    Run(PlayFallAnimation(), "PlayFallAnimation");
    return;
  }
  if (time > kClearedAt && !AddCount_) {
    AddCount_ = true;
    GymActions::CountPoint(JumpCountText);
    mScoreAddAnimationSignal->Dispatch();
    mGenerateTraningStarSignal->Dispatch(GymActions::CoinForVisit(kStarVale, gameRecord->ropeJumpSceneTimes));
  }
}

bool GameJumpTrainingView::IsCaught(const GymActions::Sweep& swing, std::pair<double, double> went) const {
  const std::optional<float> entry = swing.Meets(kTripFrom, kTripTo);
  if (!entry) return false;
  // The moments in which the rope was under her feet, the swing going evenly over the game time that it went in.
  const auto [start, end] = went;
  const float span = swing.now - swing.last;
  const auto at = [&](float along) { return span > 0 ? start + (end - start) * std::min(along, span) / span : end; };
  const double from = span > 0 ? at(*entry) : start, to = at(kTripTo - swing.last);
  return from < airborne_.first || to > airborne_.second;
}

void GameJumpTrainingView::ProcessTapGesture(const TapGesture& tap) {
  if (!enableSelf_ || isFall_ || isTimeUp_) return;
  if (Tip && Tip->IsActiveSelf()) {
    if (ropeAnimation_) {
      if (ClipState* swing = ropeAnimation_->Find("rope02")) swing->speed = 1;
    }
    mPauseTimeSignal->Dispatch(false);
    Tip->SetActive(false);
    // The held swing goes on from the start of this frame, and her jump with it.
    TakeOff(std::max(tap.pressTime, Time::Exact() - Time::Delta()));
  }
  if (!gameRecord->firstTrainingJumpingTipShowed) return;
  isInterfaceTouched_ = mainController->IsCanvasTouched();
  if (!isInterfaceTouched_) TakeOff(tap.pressTime);
}

bool GameJumpTrainingView::CanJump() const { return Time::Exact() >= airborne_.second; }

void GameJumpTrainingView::TakeOff(double pressTime) {
  // Off the ground from the press, for as long at any frame step: the tap is known only when the finger lifts, a frame
  // or more later, and this frame's judgement of the rope comes after it. A press while she was up does nothing.
  if (pressTime < airborne_.second) return;
  airborne_ = {pressTime, pressTime + kAirSeconds};
  StopRoutine("Jumping");
  Run(Jumping(), "Jumping");
}

Routine GameJumpTrainingView::Jumping() {
  soundManager->PlaySound(CustomSoundMapping::Map().Jumping, SoundLayer::Main, false);
  isJump_ = true;
  // How many jumps she takes depends on when she lands: the pose is drawn from the looks' chance.
  const int blend = Random::Range(1, 3, Random::Stream::Looks);
  if (targetAnimator_) targetAnimator_->SetFloat("Blend", float(blend));
  PlayVoice(blend == 1 ? "Jump02" : "Jump01");
  // Landed in time for the next jump while the last one's pose still plays out, as a long frame may leave her.
  if (targetAnimator_ && GymActions::IsInState(*targetAnimator_, "JumpTree"))
    targetAnimator_->CrossFade("Base Layer.JumpTree", kJumpFadeSeconds);
  co_await GymActions::PlayChataterAnimation([this] { return targetAnimator_; }, "StartJump", "Base Layer.JumpTree");
  isJump_ = false;
}

Routine GameJumpTrainingView::PlayFallAnimation() {
  isFall_ = true;
  PlayRope("rope03");
  PlayVoice("JumpFailed");
  co_await GymActions::PlayChataterAnimation([this] { return targetAnimator_; }, "StartFall", "Base Layer.Jump_Fall");
  co_await Seconds(kAfterFallSeconds);
  isFall_ = false;
  Run(StartGame(), "StartGame");
}

void GameJumpTrainingView::PlayVoice(const std::string& voice) {
  if (!audioSource_) return;
  const auto found = dicCharacterAnimAudio_.find(voice);
  if (soundManager->IsLayerMuted(SoundLayer::Main) || found == dicCharacterAnimAudio_.end())
    return audioSource_->Stop();
  audioSource_->clip = Resources::Load<AudioClip>("Sounds/" + found->second);
  audioSource_->clip ? audioSource_->Play() : audioSource_->Stop();
}

void GameJumpTrainingView::StopGame() {
  if (!targetAnimator_) return;
  if (Tip && Tip->IsActiveSelf()) Tip->SetActive(false);
  isTimeUp_ = true;
}

void GameJumpTrainingView::SceneTimesAdd() {
  if (enableSelf_) gameRecord->ropeJumpSceneTimes += 1;
}

NUVO_COMPONENT(GameJumpTrainingView, ropeTrans, JumpCountText, Tip, countDown, selfNames);

}  // namespace nuvo
