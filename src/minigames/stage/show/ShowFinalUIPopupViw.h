#pragma once

#include <vector>

#include "game/registry/DanceData.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class GameData;
class GamePluginManager;
class GameRecordStateModel;
class Image;
class Label;
class ParticleSystem;
class RawImage;
class SoundManager;
struct HandleCommonNameButtonSignal;

/// Both popups at the end of a show: the still picture of the performance flies into the corner and then closes the
/// popup by its "ViewVideoClose" button; the final score popup also counts up the score, its stars and its bars.
class ShowFinalUIPopupViw : public GameView {
 public:
  /// Finished for the picture popup, ShowReplayPopup for the score popup; no other step plays anything.
  DanceStep targetDanceStep = DanceStep::None;
  Ref<RawImage> videoCaptureImage, videoCaptureFlyImage;
  Ref<Node> topLeftParent;
  Ref<ParticleSystem> flashParticle;
  /// Five or more, each grown to full size when earned.
  std::vector<Ref<Node>> yellowStars;
  /// Holds the six score bars by their names.
  Ref<Node> scoreTextParent;
  int totalScore = 0, fansScore = 0;
  Ref<Label> titleText, totalScoreText, fansScoreText;

  /// The stars and title that a total earns.
  static int StarsFor(int total);
  static const char* TitleFor(int total);

  /// Started by the popup's own opening clip.
  void StartScore();
  void StartScoreBars();

 private:
  void OnRegister() override;
  Routine PlayPicture();
  Routine CountScore();
  Routine FillBars();

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<SoundManager> soundManager{this};
  Inject<HandleCommonNameButtonSignal> handleNameButtonSignal{this};
};

}  // namespace nuvo
