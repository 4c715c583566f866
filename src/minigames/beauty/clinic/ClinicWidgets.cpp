/*
 * Reacts to what happens elsewhere in the clinic. The meter, the heartbeat and the picture clip
 * all listen to mClinicPlayAniSignal, which carries a tool's id, and answer with a routine or a
 * delayed call. The panel mover answers to its own signal or to a click, and the finish panel
 * leaves for the map on a click or the back key. Views that start listening in OnEnable stop in
 * OnDisable, where they also drop work still pending.
 */
#include "minigames/beauty/clinic/ClinicWidgets.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/clinic/ClinicClips.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

using enum GameClinicItemId;

// A meter on a node of this name is hidden as its fill begins and leaves the thermometer sound to
// the other meter.
constexpr const char* kThermometerBack = "termomete_03";
constexpr float kInjectorDelay = 1, kClipDelay = 1;
constexpr int kBeats = 3;
// The heart pops at this share of the wave, shortly before the wave is full and starts over.
constexpr float kHeartShows = 0.9f, kHeartPopSeconds = 0.03f;
/// A panel nearer than this to its goal is taken to be there.
constexpr float kPanelThere = 100;

}  // namespace

// ---- Meter

void GameScaleView::OnEnable() {
  // Fill may have switched the picture off, so each enabling brings it back.
  if (const Ref<Image> picture = Get<Image>()) picture->SetEnabled(true);
  if (!mClinicPlayAniSignal) return;
  // Dropping the old registration first keeps one signal from starting the fill twice.
  mClinicPlayAniSignal->Unlisten(this);
  mClinicPlayAniSignal->Listen(this, &GameScaleView::OnPlay);
}

void GameScaleView::OnDisable() {
  StopRoutine("Fill");
  if (mClinicPlayAniSignal) mClinicPlayAniSignal->Unlisten(this);
}

// The id is kept because Fill reads it for its delay and its sound; no tool is filtered out here.
void GameScaleView::OnPlay(GameClinicItemId tool) {
  itemId = tool;
  Run(Fill(), "Fill");
}

// Moves the meter on from its present amount, a step a frame, and does not first set it to
// ValueFrom. From 0 to 1 at speed 0.5 takes two seconds. The speed must be above 0, or the target
// is never reached.
Routine GameScaleView::Fill() {
  const Ref<Image> meter = Get<Image>();
  const bool isBackOfThermometer = GetNode().name == kThermometerBack;
  if (isBackOfThermometer && meter) meter->SetEnabled(false);
  if (itemId == Injector) co_await Seconds(kInjectorDelay);
  if (itemId == Termomete && !isBackOfThermometer)
    soundManager->PlaySound(CustomSoundMapping::Map().Thermometer, SoundLayer::Main, false);
  if (!meter) co_return;
  // std::clamp needs its lower bound first, so each direction has its own loop. The clamp also
  // lands the last step exactly on ValueTo, which ends the loop.
  if (ValueFrom > ValueTo) {
    while (meter->fillAmount > ValueTo) {
      meter->fillAmount = std::clamp(meter->fillAmount - Time::Delta() * speed, ValueTo, ValueFrom);
      co_await NextFrame();
    }
  } else {
    while (meter->fillAmount < ValueTo) {
      meter->fillAmount = std::clamp(meter->fillAmount + Time::Delta() * speed, ValueFrom, ValueTo);
      co_await NextFrame();
    }
  }
}

// ---- Heartbeat

void GameClinicHeartBeatEffectView::OnRegister() {
  mClinicPlayAniSignal->Listen(this, &GameClinicHeartBeatEffectView::OnPlay);
}

void GameClinicHeartBeatEffectView::OnPlay(GameClinicItemId tool) {
  if (tool == Stethoscope) Run(Beat(), "Beat");
}

void GameClinicHeartBeatEffectView::PlayBeat(bool play) {
  const Ref<AudioSource> beat = Get<AudioSource>();
  if (!beat || soundManager->IsLayerMuted(SoundLayer::Music)) return;
  if (play)
    beat->Play();
  else
    beat->Stop();
}

// Runs the stethoscope's clip, waits for it, then drives the wave. Without a clip player the wave
// starts at once; without a wave the routine ends after the clip.
Routine GameClinicHeartBeatEffectView::Beat() {
  PlayBeat(true);
  const Ref<ClipPlayer> player = heartBeatParentObj ? heartBeatParentObj->GetInChildren<ClipPlayer>() : nullptr;
  if (player) {
    player->Stop();
    player->Play("ClinicStethoscopeAni");
    co_await Seconds(ClinicClips::DefaultLength(player));
  }
  if (!waveImg) co_return;
  // Counts full waves and is also the index of the heart that belongs to the current one.
  for (int beats = 0;;) {
    while (waveImg->fillAmount >= 1) {
      // What ran past 1 is dropped, and the reset comes before the count, so the wave is left
      // empty after the last beat.
      waveImg->fillAmount = 0;
      if (++beats == kBeats) {
        PlayBeat(false);
        if (player) player->Play("ClinicStethoscopeMoveBackAnim");
        co_return;
      }
    }
    waveImg->fillAmount += Time::Delta() * speed;
    // The scale test lets a heart pop only while it is still hidden. A list shorter than the beats
    // is fine: the wave runs on without a heart.
    if (waveImg->fillAmount >= kHeartShows && beats < int(hearts.size()) && hearts[beats] &&
        hearts[beats]->LocalScale().x == 0) {
      ScaleTo(hearts[beats], Vec3(1), kHeartPopSeconds);
      soundManager->PlaySound(CustomSoundMapping::Map().HeatFly, SoundLayer::Main, false);
    }
    co_await NextFrame();
  }
}

// ---- A tool picture's clip

void GameClinicPlayTargetAnimation::OnEnable() {
  if (!mClinicPlayAniSignal) return;
  mClinicPlayAniSignal->Unlisten(this);
  mClinicPlayAniSignal->Listen(this, &GameClinicPlayTargetAnimation::OnPlay);
}

void GameClinicPlayTargetAnimation::OnDisable() {
  // Without this a clip asked for within the last second would still start on a disabled view.
  CancelInvoke("Play");
  if (mClinicPlayAniSignal) mClinicPlayAniSignal->Unlisten(this);
}

void GameClinicPlayTargetAnimation::OnPlay(GameClinicItemId) {
  Invoke(
      kClipDelay,
      [this] {
        soundManager->PlaySound(CustomSoundMapping::Map().Injection, SoundLayer::Main, false);
        ClinicClips::PlayDefault(Get<ClipPlayer>());
      },
      "Play");
}

// ---- Panel mover

void GameTweenPositionView::OnRegister() {
  mClinicItemUpDownStateSignal->Listen(this, &GameTweenPositionView::MoveItem);
}

void GameTweenPositionView::MoveItem(MoveType moveType) {
  if (moveType != type || !target) return;
  // Only the height is compared. With a goal at y = -300, a panel at -220 is 80 away and stays,
  // while one at -100 is 200 away and moves.
  if (std::abs(target->LocalPosition().y - targetPosition.y) <= kPanelThere) return;
  // A slide still under way would fight the new one, so it ends before the panel jumps to its
  // start.
  CancelTweens(target.Get());
  target->SetLocalPosition(initPosition);
  MoveLocalTo(target, targetPosition, time, mTweenType);
}

void GameTweenPositionView::OnPointerClick(const PointerEvent&) {
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  // Passing its own type always gets a click through the type test; the distance test still
  // applies.
  MoveItem(type);
}

// ---- Finish panel

void GameClinicCloseFinishPanelView::OnUnRegister() {
  if (backButtonService) UnSubscribeFromBackButtonEvent();
}

bool GameClinicCloseFinishPanelView::HandleBackButtonPress() {
  Close();
  return true;
}

void GameClinicCloseFinishPanelView::OnPointerClick(const PointerEvent&) { Close(); }

void GameClinicCloseFinishPanelView::Close() {
  if (mFinishPabel && mFinishPabel->IsActiveSelf()) mFinishPabel->SetActive(false);
  // An empty event name means nothing is recorded, but the map is loaded all the same.
  if (!eventName.empty()) pluginMgr->CommonButtonClickRecord(eventName, paraName, valueName, false);
  loadLevelSignal->Dispatch(GameSceneId::Map);
}

NUVO_COMPONENT(GameScaleView, ValueFrom, ValueTo, speed);
NUVO_COMPONENT(GameClinicHeartBeatEffectView, heartBeatParentObj, waveImg, hearts, speed);
NUVO_COMPONENT(GameClinicPlayTargetAnimation);
NUVO_COMPONENT(GameTweenPositionView, target, initPosition, targetPosition, time, mTweenType, type);
NUVO_COMPONENT(GameClinicCloseFinishPanelView, mFinishPabel, popUpName, eventName, paraName, valueName, sceneId);

}  // namespace nuvo
