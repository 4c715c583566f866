#pragma once

#include <memory>
#include <string>
#include <vector>

#include "presentation/views/GameView.h"

namespace nuvo {

class Image;
class SoundManager;
struct GoldMoveFinishSignal;
struct PauseTimeSignal;
struct SetTrainingTypeSignal;
struct Sprite;
struct StartTimingSignal;
struct TimeOutSignal;
struct GenerateTraningStarSignal;
enum class TrainingGameType;

/// The 3, 2, 1 before a run: it plays whenever its node is switched on, and switches it off at the end.
class GameTrainingCountDownView : public GameView {
 public:
  /// Shown from the last to the first.
  std::vector<std::shared_ptr<Sprite>> countDownSprites;

  void OnEnable() override;

 private:
  Routine StartCountDown();

  Inject<SoundManager> soundManager{this};
};

/// The exercise's clock, counted in whole seconds of game time.
class GameTimingTrainingView : public GameView {
 public:
  int Time = 30;
  Ref<Image> clockImage;

  int Elapsed() const { return tempTime_; }

 private:
  void OnRegister() override;
  void StartTiming();
  Routine Timing();

  int tempTime_ = 0;
  bool pause_ = false;

  Inject<StartTimingSignal> startTimingSignal{this};
  Inject<PauseTimeSignal> pauseTimeSignal{this};
  Inject<TimeOutSignal> timeOutSignal{this};
};

/// Sends a coin up to the bar for each point.
class GameTraningGoldView : public GameView {
 public:
  std::string starPerfabName = "UIPrefabs/Training/Gold_Training";
  std::string ParentSceneObjectName = "Anchor_Middle";

 private:
  void OnRegister() override;
  void GenerateStar(int value);
  Routine DestoryStar(Ref<Node> star, int value);

  Inject<GenerateTraningStarSignal> generateStarSignal{this};
  Inject<GoldMoveFinishSignal> goldMoveFinishSignal{this};
  Inject<SoundManager> soundManager{this};
};

/// The finish panel: the exercise just done again, or the other one.
class GameSetTrainingFinshView : public GameView {
 public:
  Ref<Node> roateSceneObject, jumpingSceneObject, againRoateSceneObject, againjumpingSceneObject;

 private:
  void OnRegister() override;
  void SetTrainingType(TrainingGameType type);

  Inject<SetTrainingTypeSignal> setTrainingTypeSignal{this};
};

}  // namespace nuvo
