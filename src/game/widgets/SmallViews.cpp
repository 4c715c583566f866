/*
 * Small independent views for popups, timed removal, sounds, the version text and the logo. The
 * timed ones store a deadline as Time::Now() plus a delay and compare it in Update, so they need
 * no timer object. The views that deal with sound ask SoundManager, and those with an AudioSource
 * of their own treat the Music layer's mute as theirs.
 */
#include "game/widgets/SmallViews.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/texts/GameLanguage.h"
#include "presentation/platform/NuvoCommonAndroid.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(GameTShowTalkPopupsView, isScale, startScale, endScale, scaleTime, scaleType, isMove, startMove, endMove,
               moveTime, moveType);
NUVO_COMPONENT(AutoDestoryUIView, targetDestoryObj, delayTime, toPos, afterMove, targetDanceStep);
NUVO_COMPONENT(AutoDestroySelfTool, lifeTime);
NUVO_COMPONENT(DestroySelf, KillPopup);
NUVO_COMPONENT(GamePlayParticleSoundView);
NUVO_COMPONENT(GameSoundView, soundName, soundLayer, loop);
NUVO_COMPONENT(ShowAppVersionButtonView, versionText, stayTime, colorChangeSpeed);
NUVO_COMPONENT(GameInitLogoView, IsChinese);

void GameTShowTalkPopupsView::OnCreate() {
  GameView::OnCreate();
  // Set at creation, so the popup doesn't show at its full size before Start begins the tween.
  // With isScale off it keeps this scale.
  GetNode().SetLocalScale(startScale);
}

void GameTShowTalkPopupsView::Start() {
  GameView::Start();
  if (isScale) ScaleTo(GetNode(), endScale, scaleTime, scaleType).Unscaled();
  if (isMove) MoveLocalTo(GetNode(), endMove, moveTime, moveType).From(startMove).Unscaled();
}

// Arms the hint again: a restart at 10 with a delay of 3 lets Update act once the time is past 13.
void AutoDestoryUIView::RestartCountdown() {
  worked_ = false;
  recordTime_ = Time::Now() + delayTime;
}

void AutoDestoryUIView::Update() {
  // The deadline isn't moved while IsFirstPlayDance holds, so an expired one takes effect at the
  // first update after the flag clears.
  if (worked_ || recordStateModel->IsFirstPlayDance || recordTime_ >= Time::Now()) return;
  // Set at once, or the next frame would start a second tween and dispatch again.
  worked_ = true;
  // The callback holds its own reference to the hint, so it doesn't depend on this view's field.
  // The signal below goes out without waiting for the move to end.
  MoveLocalTo(targetDestoryObj, toPos, afterMove ? 0.2f : 0.1f).OnComplete([hint = targetDestoryObj] {
    hint->Destroy();
  });
  gameData->curDanceCategorySelectSignal.Dispatch(targetDanceStep, "none");
}

void AutoDestroySelfTool::OnRegister() {
  // The lifetime counts from registration, and a source that is muted or absent doesn't change it.
  timeRecord_ = Time::Now() + lifeTime;
  const Ref<AudioSource> source = Get<AudioSource>();
  if (!source || !soundManager->IsLayerMuted(SoundLayer::Music)) return;
  // The source may not have been enabled yet.
  source->playOnAwake = false;
  source->Stop();
}

void AutoDestroySelfTool::Update() {
  if (timeRecord_ <= Time::Now()) GetNode().Destroy();
}

void DestroySelf::KillPopup() { GetNode().Destroy(); }

// Asked again at disable, so both the source and the mute state are those of that moment.
bool GamePlayParticleSoundView::HasSoundToPlay() const {
  return Get<AudioSource>() && soundManager && !soundManager->IsLayerMuted(SoundLayer::Music);
}

void GamePlayParticleSoundView::OnEnable() {
  if (HasSoundToPlay()) Get<AudioSource>()->Play();
}

void GamePlayParticleSoundView::OnDisable() {
  if (HasSoundToPlay()) Get<AudioSource>()->Stop();
}

void GameSoundView::Start() {
  GameView::Start();
  soundManager->PlaySound({soundName}, soundLayer, loop);
}

void ShowAppVersionButtonView::OnRegister() {
  // A label set in content wins; otherwise the first one found below this node is used, and with
  // none the view does nothing.
  if (!versionText) versionText = GetNode().GetInChildren<Label>();
  if (!versionText) return;
  versionText->SetText(recordStateModel->AppVersion());
  // Kept invisible rather than inactive; a click only has to change the colour.
  versionText->color = Color::Clear();
}

void ShowAppVersionButtonView::OnPointerClick(const PointerEvent&) {
  timeRecord_ = Time::Now() + stayTime;
  if (versionText) versionText->color = Color::Black();
}

void ShowAppVersionButtonView::Update() {
  // Each frame covers a share of what is left: with a delta of 0.02 and a speed of 5 that is a
  // tenth, so the fade is quick at first and then slows.
  if (versionText && Time::Now() > timeRecord_)
    versionText->color = Lerp(versionText->color, Color::Clear(), Time::Delta() * colorChangeSpeed);
}

void GameInitLogoView::Start() {
  GameView::Start();
  const GameLanguage language = LanguageOfCode(NuvoCommonAndroid::GetCurrentLanguage());
  const bool chinese = language == GameLanguage::ChineseSimplified || language == GameLanguage::ChineseTraditional;
  // An image with IsChinese shows for both Chinese scripts, and one without it for all other
  // languages.
  Get<Image>()->SetEnabled(chinese == IsChinese);
}

}  // namespace nuvo
