/*
 * The three popups of the cover shoot: choosing a cover, the tutorial, and choosing the best shot.
 * Each one starts its entrance in Start and leaves through a shared routine that shrinks it and
 * closes its modal. The pickers keep IsCanClick false during the entrance, and their tiles check
 * it before taking a tap. In the last popup the OK button and a countdown both lead to the same
 * closing scene, which offers the save and done buttons; a granted save goes on to the map.
 */
#include "minigames/stage/photo/CoverShootPopups.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"
#include "game/texts/GameLocalization.h"
#include "game/widgets/GameButtonSignals.h"
#include "minigames/stage/photo/CoverShootPhotos.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

void CloseModalAtOnce(Node& popup) {
  // The modal is looked for among the popup's parents; without one nothing is closed.
  if (const Ref<AppModalView> modal = popup.GetInParents<AppModalView>()) modal->Close();
}

void PlayParticleOf(const Ref<Node>& node) {
  if (!node) return;
  if (const Ref<ParticleSystem> particles = node->GetInChildren<ParticleSystem>()) particles->Play();
}

void Play(SoundManager& sound, const SoundList& list) { sound.PlaySound(list, SoundLayer::Main, false); }

}  // namespace

Routine CoverShootPopup::DisappearAndClose(Ref<Node> node) {
  // The tween and the wait both run on real time, so the popup still closes while the game's time
  // is slowed or stopped.
  ScaleTo(node, Vec3(0), 0.5f).Unscaled();
  co_await RealSeconds(0.5f);
  // The node may have gone during the wait.
  if (node) CloseModalAtOnce(*node);
}

Routine CoverShootPopup::PresenterAppears(Ref<Node> character, Ref<Node> talk) {
  if (character) MoveAxisTo(character, Space::Local, Axis::Y, 95, 0.2f);
  // The waits run even when a node is not set, so an entrance takes 0.4 seconds in either case.
  co_await Seconds(0.2f);
  if (talk) {
    MoveAxisTo(talk, Space::Local, Axis::X, 40, 0.2f);
    ScaleTo(talk, Vec3(1), 0.2f);
  }
  co_await Seconds(0.2f);
}

Tween CoverShootPopup::PopInAndPulse(Ref<Node> button, float seconds) {
  if (!button) return {};
  button->SetActive(true);
  // Starting from 0 makes the button grow in whatever scale it had. The endless pulse begins only
  // once that is done, so the two do not fight over the scale.
  return ScaleTo(button, Vec3(1), seconds, Ease::OutElastic).From(Vec3(0)).OnComplete([button] {
    ScaleTo(button, Vec3(1.1f), 1).PingPong();
  });
}

// ---- The cover picker

void GameCoverShootCoverPopupView::Start() {
  GameView::Start();
  popupViewAppear();
}

void GameCoverShootCoverPopupView::popupViewAppear() { Run(Appear(), "Appear"); }

Routine GameCoverShootCoverPopupView::Appear() {
  IsCanClick = false;
  soundManager->PlaySound(CustomSoundMapping::Map().CoverShootPicDown, SoundLayer::Main, false);
  // The cards set off at 0, 0.2 and 0.4 seconds, in the order 1, 3, 2. The last pause is as long
  // as a card's move, so all have landed at 1.2 seconds, before the presenter comes.
  for (const auto& [card, pause] : {std::pair{mCoverBG1, 0.2f}, {mCoverBG3, 0.2f}, {mCoverBG2, 0.8f}}) {
    if (card) MoveAxisTo(card, Space::Local, Axis::Y, 50, 0.8f, Ease::OutBack);
    co_await Seconds(pause);
  }
  co_await CoverShootPopup::PresenterAppears(mCharacter, mTalk);
  IsCanClick = true;
}

void GameCoverShootCoverPopupView::selectCoverShoot() {
  // Further presses while a confirmation is running are ignored, so the cover is announced once
  // for it.
  if (!confirm_.IsRunning()) confirm_ = Run(Confirm(), "Confirm");
}

Routine GameCoverShootCoverPopupView::Confirm() {
  // Taps are shut off for the second before closing, so the cover cannot change after it was
  // confirmed.
  IsCanClick = false;
  co_await Seconds(1);
  CloseModalAtOnce(GetNode());
  coverShootSelectCoverSignal->Dispatch();
  IsCanClick = true;
}

void GameCoverShootCoverPopupView::popupViewDisAppear() {
  Run(CoverShootPopup::DisappearAndClose(Ref<Node>(GetNode())));
}

void CoverView::OnRegister() { mSelectCoverChangeSingnal->Listen(this, &CoverView::ShowSelection); }

void CoverView::Start() {
  GameView::Start();
  // The signal reports only later changes, so the card fetches the present choice itself.
  ShowSelection(mData->CurSelectCoverIndex());
}

void CoverView::ShowSelection(CoverIndex chosen) {
  if (const Ref<Image> frame = Get<Image>()) frame->sprite = chosen == mCoverIndex ? mBGSpr_Select : mBGSpr_Normal;
}

void CoverView::CoverClicked() {
  if (!mPopupView || !mPopupView->IsCanClick) return;
  mData->SetCurSelectCoverIndex(mCoverIndex);
  PlayParticleOf(GetNode());
  Play(*soundManager, CustomSoundMapping::Map().CoverShootSelectCover);
}

// ---- The tutorial

void GameCoverShootTurorialPopupView::Start() {
  GameView::Start();
  popupViewAppear();
}

void GameCoverShootTurorialPopupView::popupViewAppear() {
  Run(CoverShootPopup::PresenterAppears(mCharacter, mTalk), "Appear");
}

void GameCoverShootTurorialPopupView::popupViewDisAppear() {
  Run(CoverShootPopup::DisappearAndClose(Ref<Node>(GetNode())));
}

// ---- Choosing the best shot

void GameCoverShootPhotoPopupView::OnRegister() {
  commonIdButtonSignal->Listen(this, &GameCoverShootPhotoPopupView::ProcessButtonClicks);
}

void GameCoverShootPhotoPopupView::Start() {
  GameView::Start();
  // The buttons stay hidden until their turn: OK at the end of the entrance, the other two once
  // the choice has been shown.
  for (const Ref<Node>& button : {mBtnOk, mBtnSave, mBtnDone})
    if (button) button->SetActive(false);
  popupViewAppear();
}

void GameCoverShootPhotoPopupView::popupViewAppear() { Run(Appear(), "Appear"); }

Routine GameCoverShootPhotoPopupView::Appear() {
  IsCanClick = false;
  for (const auto& [tile, y, pause] :
       {std::tuple{mPhotoView1, 50.f, 0.2f}, {mPhotoView2, 100.f, 0.2f}, {mPhotoView3, 50.f, 0.8f}}) {
    if (tile) MoveAxisTo(tile->GetNode(), Space::Local, Axis::Y, y, 0.8f, Ease::OutBack);
    co_await Seconds(pause);
  }
  if (mCharacter) MoveAxisTo(mCharacter, Space::Local, Axis::Y, 95, 0.2f);
  co_await Seconds(0.2f);
  if (mPeopleTalk) {
    MoveAxisTo(mPeopleTalk, Space::Local, Axis::X, 40, 0.2f);
    ScaleTo(mPeopleTalk, Vec3(1), 0.2f);
  }
  CoverShootPopup::PopInAndPulse(mBtnOk);
  co_await Seconds(0.2f);
  IsCanClick = true;
  // Started only now, so the entrance takes nothing from the player's time.
  Run(Countdown(), "Countdown");
}

Routine GameCoverShootPhotoPopupView::Countdown() {
  if (mClockText) mClockText->SetText(fmt::format("00:{}", TimeCount));
  // The seconds of the game's time that have passed, several after a long frame, so that the clock runs out on time.
  co_await CountPeriods(1, [this](int64_t passed) {
    // The argument is the total since the start, not the step since the last call: with a
    // TimeCount of 10, a value of 3 shows 00:07. The lower bound keeps a long frame from showing a
    // negative time.
    const int counter = std::max(TimeCount - int(passed), 0);
    if (mClockText) mClockText->SetText(fmt::format("00:{:02}", counter));
    return counter > 0;
  });
  // A clock that runs out is no completion of the scene.
  Run(ShowChoice(), "ShowChoice");
}

void GameCoverShootPhotoPopupView::BtnSelectShotOKClick() {
  if (!IsCanClick || choiceShown_) return;
  pluginManager->SceneCompleteRecord();
  // The countdown has no more to do once the player has decided.
  StopRoutine("Countdown");
  Run(ShowChoice(), "ShowChoice");
}

Routine GameCoverShootPhotoPopupView::ShowChoice() {
  // The exchange sets the flag and answers its old value in one step, so whichever comes second,
  // the button or the clock, leaves here without effect.
  if (std::exchange(choiceShown_, true)) co_return;
  if (mPeopleTalk) {
    MoveAxisTo(mPeopleTalk, Space::Local, Axis::X, -300, 0.2f);
    ScaleTo(mPeopleTalk, Vec3(0), 0.2f);
  }
  if (mBtnOk) mBtnOk->SetActive(false);
  // Read once before the waits, so that all tiles are compared with the same choice.
  const PhotoIndex chosen = gameData->CurSelectPhotoIndex();
  Ref<PhotoView> best;
  for (const Ref<PhotoView>& tile : {mPhotoView1, mPhotoView2, mPhotoView3}) {
    if (!tile) continue;
    if (tile->mPhotoIndex == chosen) {
      // Should two tiles carry the chosen index, the first becomes the best and the other just
      // stays where it is.
      if (!best) best = tile;
      continue;
    }
    // The tiles not chosen leave upwards, each 0.2 seconds after the one before.
    MoveAxisTo(tile->GetNode(), Space::Local, Axis::Y, 768, 0.5f);
    co_await Seconds(0.2f);
  }
  if (mPeopleTalk) {
    if (const Ref<Label> words = mPeopleTalk->GetInChildren<Label>())
      words->SetText(GameLocalization::Get("txt_photo_nice_pose"));
    MoveAxisTo(mPeopleTalk, Space::Local, Axis::X, 40, 0.2f);
    ScaleTo(mPeopleTalk, Vec3(1), 0.2f);
  }
  if (best) {
    Node& tile = best->GetNode();
    MoveLocalTo(tile, {0, 80, 0}, 0.5f);
    ScaleTo(tile, Vec3(1.2f), 0.5f);
    RotateTo(tile, Space::Local, {0, 0, -5}, 0.5f);
    co_await Seconds(0.5f);
  } else {
    // No tile has the chosen index; the first one, if set, then gives the particles, without the
    // move to the middle.
    best = mPhotoView1;
  }
  if (best) PlayParticleOf(best->GetNode());
  Play(*soundManager, CustomSoundMapping::Map().CoverShootSelectCover);
  CoverShootPopup::PopInAndPulse(mBtnSave);
  CoverShootPopup::PopInAndPulse(mBtnDone);
}

void GameCoverShootPhotoPopupView::ProcessButtonClicks(GameButtonID button) {
  // While a permission request is open, further presses of Save are dropped.
  if (button != GameButtonID::CoverShoot_SavePhoto || saving_) return;
  Run(SaveWithPermission(), "Save");
}

Routine GameCoverShootPhotoPopupView::SaveWithPermission() {
  saving_ = true;
  // The shot chosen when Save was pressed. The wait ends with the popup, which ends with the shoot however the player
  // leaves it, so no answer that comes later saves a shot of another visit or opens the map.
  const std::string path = gameData->getCurPhotoPath();
  bool granted = false;
  co_await pluginManager->RequestPremission(GamePluginManager::PERMISSION_WRITE_EXTERNAL_STORAGE,
                                            GameLocalization::Get("txt_permission_rationale_save_to_gallery"),
                                            [&granted](bool answer) { granted = answer; });
  // Cleared before the answer is looked at, so that after a refusal the player can press Save
  // again.
  saving_ = false;
  if (!granted) co_return;
  // The picture is handed over first, before the popup closes and the map is loaded.
  photoAlbumSaveImageSignal->Dispatch(path);
  CloseModalAtOnce(GetNode());
  loadLevelSignal->Dispatch(GameSceneId::Map);
}

void GameCoverShootPhotoPopupView::popupViewDisAppear() {
  Run(CoverShootPopup::DisappearAndClose(Ref<Node>(GetNode())));
}

NUVO_COMPONENT(GameCoverShootCoverPopupView, mCoverBG1, mCoverBG2, mCoverBG3, mCharacter, mTalk, popupViewAppear,
               selectCoverShoot, popupViewDisAppear);
NUVO_COMPONENT(CoverView, mCoverIndex, mBGSpr_Select, mBGSpr_Normal, mPopupView, CoverClicked);
NUVO_COMPONENT(GameCoverShootTurorialPopupView, mCharacter, mTalk, popupViewAppear, popupViewDisAppear);
NUVO_COMPONENT(GameCoverShootPhotoPopupView, mPhotoView1, mPhotoView2, mPhotoView3, mCharacter, mPeopleTalk, mBtnOk,
               mBtnSave, mBtnDone, mClockText, popupViewAppear, popupViewDisAppear, BtnSelectShotOKClick);

}  // namespace nuvo
