#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "minigames/stage/gym/GymActions.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Animator;
class AudioSource;
class ClipPlayer;
class GameMainController;
class GamePlayerDressController;
class GamePluginManager;
class GameRecordStateModel;
class Label;
class SoundManager;
struct GameCommonNameButtonSignal;
struct GenerateTraningStarSignal;
struct GiftGoldMoveFinishSignal;
struct PauseTimeSignal;
struct ScoreAddAnimationSignal;
struct SetTrainingTypeSignal;
struct StartTimingSignal;
struct TapGesture;
struct TapGestureSignal;
struct TimeOutSignal;
struct TrainingOpenGiftPanel;

/// Rope jumping: the rope swings round the girl, a tap makes her jump, and a swing that finds her on the ground trips
/// her. Every swing that she clears is a point and a coin.
class GameJumpTrainingView : public GameView {
 public:
  /// Carries a clip player with "rope01" (the first swing), "rope02" (every swing after) and "rope03" (it drops).
  Ref<Node> ropeTrans;
  Ref<Label> JumpCountText;
  Ref<Node> Tip, countDown;
  /// The named buttons that choose this exercise.
  std::vector<std::string> selfNames;

  bool IsSelected() const { return enableSelf_; }
  bool IsJumping() const { return isJump_; }
  /// Whether a tap now makes her jump: not while she is off the ground.
  bool CanJump() const;
  bool IsFalling() const { return isFall_; }
  bool IsTimeUp() const { return isTimeUp_; }

  void Update() override;

 private:
  void OnRegister() override;
  void OnUnRegister() override;

  void ProcessNameButtonClick(const std::string& name);
  void ProcessTapGesture(const TapGesture& tap);
  void SceneTimesAdd();
  void StopGame();

  Routine StartNewGame();
  Routine StartGame();
  /// A jump from that game time, the moment of the press.
  void TakeOff(double pressTime);
  Routine Jumping();
  Routine PlayFallAnimation();
  void PlayVoice(const std::string& voice);
  void PlayRope(const std::string& clip);
  float RopeTime();
  /// Whether the swing's way over that span of game time brought the rope under her feet at a moment when she stood.
  bool IsCaught(const GymActions::Sweep& swing, std::pair<double, double> went) const;

  Inject<GameMainController> mainController{this};
  Inject<GamePlayerDressController> dressController{this};
  Inject<GameRecordStateModel> gameRecord{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
  Inject<TapGestureSignal> tapGestureSignal{this};
  Inject<GiftGoldMoveFinishSignal> giftGoldMoveFinishSignal{this};
  Inject<TimeOutSignal> mTimeOutSignal{this};
  Inject<StartTimingSignal> mStartTimingSignal{this};
  Inject<SetTrainingTypeSignal> mSetTrainingTypeSignal{this};
  Inject<ScoreAddAnimationSignal> mScoreAddAnimationSignal{this};
  Inject<PauseTimeSignal> mPauseTimeSignal{this};
  Inject<TrainingOpenGiftPanel> mTrainingOpenGiftPanel{this};
  Inject<GenerateTraningStarSignal> mGenerateTraningStarSignal{this};

  bool enableSelf_ = false;
  Ref<Node> targetTrans_;
  Ref<Animator> targetAnimator_;
  Ref<ClipPlayer> ropeAnimation_;
  bool isTimeUp_ = true, isJump_ = false, isFall_ = false, AddCount_ = false;
  /// The swing's time at the last frame.
  float lastRopeTime_ = 0;
  /// The game time at which the rope had that time.
  double lastRopeSeen_ = 0;
  /// The game time of her last jump's take-off and landing, as the rope judges them.
  std::pair<double, double> airborne_{-1, -1};
  bool isInterfaceTouched_ = false;
  Ref<AudioSource> audioSource_;
  std::map<std::string, std::string> dicCharacterAnimAudio_;
};

}  // namespace nuvo
