#pragma once

#include <memory>
#include <string>

#include "engine/motion/Tween.h"
#include "game/registry/PhotoData.h"
#include "presentation/views/GameView.h"
#include "presentation/widgets/GameButtonID.h"

namespace nuvo {

class GameData;
class GamePluginManager;
class Image;
class Label;
class PhotoView;
class SoundManager;
struct CoverShootSelectCoverSignal;
struct GameCommonIdButtonSignal;
struct GameLoadLevelSignal;
struct PhotoAlbumSaveImageSignal;
struct Sprite;

namespace CoverShootPopup {

/// Scales the popup to nothing, unaffected by the time scale, then closes its modal.
Routine DisappearAndClose(Ref<Node> popup);
/// The presenter pops up and her bubble slides in.
Routine PresenterAppears(Ref<Node> character, Ref<Node> talk);
/// A button that grows in with a spring and then pulses for ever; the tween that grows it.
Tween PopInAndPulse(Ref<Node> button, float seconds = 1);

}  // namespace CoverShootPopup

/// The cover picker: three cards drop in, a tap chooses one, the confirm button closes it. The confirm button, which
/// beckons from the start, takes its tap while the cards are still dropping, once.
class GameCoverShootCoverPopupView : public GameView {
 public:
  Ref<Node> mCoverBG1, mCoverBG2, mCoverBG3, mCharacter, mTalk;
  /// Taps on the cards count only while this holds.
  bool IsCanClick = true;

  void popupViewAppear();
  void selectCoverShoot();
  void popupViewDisAppear();

 private:
  void Start() override;
  Routine Appear();
  Routine Confirm();

  RoutineHandle confirm_;
  Inject<GameData> gameData{this};
  Inject<CoverShootSelectCoverSignal> coverShootSelectCoverSignal{this};
  Inject<SoundManager> soundManager{this};
};

/// One card of the picker.
class CoverView : public GameView {
 public:
  CoverIndex mCoverIndex = CoverIndex::Cover0_ID;
  std::shared_ptr<Sprite> mBGSpr_Select, mBGSpr_Normal;
  Ref<GameCoverShootCoverPopupView> mPopupView;

  void CoverClicked();

 private:
  void OnRegister() override;
  void Start() override;
  void ShowSelection(CoverIndex chosen);

  Inject<GameData> mData{this};
  Inject<SelectCoverChangeSignal> mSelectCoverChangeSingnal{this};
  Inject<SoundManager> soundManager{this};
};

/// How the shutter works, told by the presenter.
class GameCoverShootTurorialPopupView : public GameView {
 public:
  Ref<Node> mCharacter, mTalk;

  void popupViewAppear();
  void popupViewDisAppear();

 private:
  void Start() override;
};

/// After the third shot: the three shots, thirty seconds to choose the best, then Save and Done.
class GameCoverShootPhotoPopupView : public GameView {
 public:
  static constexpr int TimeCount = 30;

  Ref<PhotoView> mPhotoView1, mPhotoView2, mPhotoView3;
  Ref<Node> mCharacter, mPeopleTalk, mBtnOk, mBtnSave, mBtnDone;
  Ref<Label> mClockText;
  bool IsCanClick = true;

  void popupViewAppear();
  void popupViewDisAppear();
  void BtnSelectShotOKClick();
  /// The clock, by its name.
  Routine Countdown();

 private:
  void OnRegister() override;
  void Start() override;
  Routine Appear();
  Routine ShowChoice();
  Routine SaveWithPermission();
  void ProcessButtonClicks(GameButtonID button);

  Inject<GameData> gameData{this};
  Inject<PhotoAlbumSaveImageSignal> photoAlbumSaveImageSignal{this};
  Inject<SoundManager> soundManager{this};
  Inject<GamePluginManager> pluginManager{this};
  Inject<GameLoadLevelSignal> loadLevelSignal{this};
  Inject<GameCommonIdButtonSignal> commonIdButtonSignal{this};
  bool choiceShown_ = false, saving_ = false;
};

}  // namespace nuvo
