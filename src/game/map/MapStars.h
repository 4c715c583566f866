#pragma once

#include "engine/flow/Signal.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GameRecordStateModel;
class Image;
class Label;
class SoundManager;

/// A star has reached the counter.
struct MapStarFlyFinishSignal : Signal<> {};

/// Fills a counter's bar and writes "2 / 3".
void ShowStarCount(Image& bar, Label& text, int stars, int maxStars);

/// A star that flies into the counter once it is activated, and ends there. It takes the counter's place in the world
/// for its own local one, so its parent must be untransformed.
class GameMapStarMove : public GameView {
 public:
  Ref<Node> targetPos;

  void Start() override;

 private:
  Routine FlyStar();

  Inject<MapStarFlyFinishSignal> starFinish{this};
  Inject<SoundManager> soundManager{this};
  Inject<GameData> gameData{this};
};

/// A counter that grows with the number of shows seen.
class GameMapStarView : public GameView {
 public:
  Ref<Image> starProcessImage;
  Ref<Label> starText;

  void Start() override;

 private:
  void ComputeStar();

  Inject<GameRecordStateModel> recordStateModel{this};
};

}  // namespace nuvo
