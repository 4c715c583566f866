#pragma once

#include <memory>
#include <string>

#include "engine/flow/RoutineHost.h"
#include "game/registry/DanceData.h"
#include "minigames/stage/show/ItemStrip.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class AudioSource;
class GameData;
class GameRecordStateModel;
class ParticleSystem;
class SoundManager;
struct ProcessDanceStepSignal;

/// The live effects' side panel: it slides in for the performance, opens the
/// effect strips and, the first time, points at the first effect.
class PlayDanceManagerView : public GameView {
 public:
  Ref<Node> targetUIParent;
  Vec3 showPos{0}, hidePos{400, 0, 0};
  bool isSelfStep = false;
  Ref<Node> pauseButtonObj, secondTipObj, handParent;

 private:
  void OnRegister() override;
  void OnStep(DanceStep step);
  void OnCategorySelected(DanceStep step, const std::string& path);
  Routine ShowFirstTime();
  Routine ShowTip(Routine panelIn);

  ItemStrip strip_;
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<ProcessDanceStepSignal> processDanceStepSignal{this};
};

/// What all live effects share: each is named after the item that fires it,
/// records its use in a live performance, and plays again, unrecorded, in a
/// replay.
class PlayDanceEffectView : public GameView {
 public:
  DanceStep targetDanceStep = DanceStep::PlayDance;

 protected:
  void OnRegister() override;
  virtual void OnEffect(const std::string& name) = 0;
  virtual void OnPause(bool paused) {}
  bool IsLive() const;
  void Record(const std::string& name);
  /// Its name up to the last "_".
  std::string CategoryName() const;

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<SoundManager> soundManager{this};
};

/// A sound; one plays at a time.
class PlayDanceAudioEffectView : public PlayDanceEffectView {
 public:
  /// A view that goes while its sound plays lets the next one play.
  void OnDestroy() override;

 private:
  void OnEffect(const std::string& name) override;
  void OnPause(bool paused) override;

  bool ownsPlaying_ = false;
};

/// A burst of particles, perhaps following one of the two, for a few seconds.
class PlayDanceParticleEffectView : public PlayDanceEffectView {
 public:
  float workTime = 5;
  bool isFollowPlayer = false;
  std::string targetFollowName;
  /// Follows by position, or else becomes the followed node's child.
  bool isFollowPos = true;
  Vec3 offSetPos{0};
  int addScoreNotPlayed = 50, addScorePlayed = 0;

  /// Within its working time; its last particles may still be falling after it.
  bool IsPlaying() const { return isPlaying_; }
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnRegister() override;
  void OnEffect(const std::string& name) override;
  void OnPause(bool paused) override;
  void Finish();

  Ref<Node> followParent_, recordParent_;
  bool isPlaying_ = false, isChild_ = false;
};

/// A light or a shadow on the couple that stays until another of its category
/// is chosen.
class PlayDanceShadowEffectView : public PlayDanceEffectView {
 public:
  bool isFollowPlayer = false;
  std::string targetFollowName, targetBoyFollowName;
  Vec3 offSetPos{0};

  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnRegister() override;
  void OnEffect(const std::string& name) override;

  Ref<Node> followParent_, followParentBoy_, girlPar_;
};

}  // namespace nuvo
