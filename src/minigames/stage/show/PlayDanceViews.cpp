/*
 * Runs the player's effects over the dance: a side panel that opens item strips, and three kinds
 * of effect that listen for chosen items. The shared OnRegister filters each choice by step, name
 * and whether the node is active, then hands it to OnEffect, where the view matches the name
 * against its own node's. In a live performance the effect also scores and goes into the record at
 * the current time index; in a replay it only shows or sounds.
 */
#include "minigames/stage/show/PlayDanceViews.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Service.h"
#include "engine/motion/Tween.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "minigames/stage/show/RecordVideoData.h"
#include "minigames/stage/show/ShowSignals.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr float kSlideSeconds = 0.2f;
constexpr int kFirstUseScore = 50;

/// One sound effect plays at a time, across all their views.
struct SoundEffectPlaying {
  bool isPlaying = false;
};

// The flag lives in a shared service, so whichever view sets it must clear it, or no sound effect
// plays again.
bool& IsSoundPlaying() { return Service<SoundEffectPlaying>().isPlaying; }

void PlayParticles(Node& node, bool play) {
  for (const Ref<ParticleSystem>& particles : node.GetAllInChildren<ParticleSystem>(Inactive::Include))
    play ? particles->Play() : particles->Stop();
}

}  // namespace

NUVO_COMPONENT(PlayDanceManagerView, targetUIParent, showPos, hidePos, pauseButtonObj, secondTipObj, handParent);
NUVO_COMPONENT(PlayDanceAudioEffectView, targetDanceStep);
NUVO_COMPONENT(PlayDanceParticleEffectView, targetDanceStep, workTime, isFollowPlayer, targetFollowName, isFollowPos,
               offSetPos, addScoreNotPlayed, addScorePlayed);
NUVO_COMPONENT(PlayDanceShadowEffectView, targetDanceStep, isFollowPlayer, targetFollowName, targetBoyFollowName,
               offSetPos);

// ---- The side panel

void PlayDanceManagerView::OnRegister() {
  if (!targetUIParent) targetUIParent = GetNode();
  if (secondTipObj) secondTipObj->SetActive(false);
  processDanceStepSignal->Listen(this, &PlayDanceManagerView::OnStep);
  gameData->curDanceCategorySelectSignal.Listen(this, &PlayDanceManagerView::OnCategorySelected);
  gameData->showEffectUISingal.Listen(this, [this] { Run(ShowFirstTime()); });
  targetUIParent->SetLocalPosition(hidePos);
  OnStep(DanceStep::None);
}

void PlayDanceManagerView::OnStep(DanceStep step) {
  isSelfStep = step == DanceStep::PlayDance;
  // While showTimes is 1 the panel ignores steps; ShowFirstTime slides it in when
  // showEffectUISingal arrives.
  if (recordStateModel->showTimes != 1) MoveLocalTo(targetUIParent, isSelfStep ? showPos : hidePos, kSlideSeconds);
  if (pauseButtonObj) MoveAxisTo(pauseButtonObj, Space::Local, Axis::X, isSelfStep ? 60 : -60, kSlideSeconds);
}

Routine PlayDanceManagerView::ShowFirstTime() {
  MoveLocalTo(targetUIParent, showPos, kSlideSeconds);
  co_await Seconds(kSlideSeconds);
  // This view hears its own dispatch, and OnCategorySelected opens the particle strip as if the
  // player had chosen it.
  gameData->curDanceCategorySelectSignal.Dispatch(DanceStep::PlayDance, "UIPrefabs/Show/Show_Items_Particles");
}

void PlayDanceManagerView::OnCategorySelected(DanceStep step, const std::string& path) {
  if (step != DanceStep::PlayDance || path.empty()) return;
  Routine panelIn = strip_.Swap(GetNode(), path, -185);
  if (recordStateModel->ShowTeachStep == 1)
    Run(ShowTip(std::move(panelIn)), "ShowTip");
  else
    Run(std::move(panelIn));
}

Routine PlayDanceManagerView::ShowTip(Routine panelIn) {
  // The hand goes where the panel's first item comes to rest, which is later when another panel slides out first.
  co_await std::move(panelIn);
  if (secondTipObj) secondTipObj->SetActive(true);
  const Ref<Node> strip = strip_.Current();
  if (handParent) {
    handParent->SetActive(true);
    if (strip && strip->ChildCount() > 0 && strip->Child(0)->ChildCount() > 0)
      handParent->SetPosition(strip->Child(0)->Child(0)->Position());
  }
  // IsTeachStep stays true while the tip is up; the tip goes in the first frame that finds
  // IsFirstPlayDance false.
  gameData->IsTeachStep = true;
  while (recordStateModel->IsFirstPlayDance) co_await NextFrame();
  gameData->IsTeachStep = false;
  if (secondTipObj) secondTipObj->SetActive(false);
  if (handParent) handParent->SetActive(false);
}

// ---- What the effects share

void PlayDanceEffectView::OnRegister() {
  gameData->curDanceItemSelectSignal.Listen(this, [this](DanceStep step, const std::string& name) {
    // A stage put away while a replay plays over it leaves the replay's effects to the replay's own views.
    if (gameData->canPlayDanceEffect && step == targetDanceStep && !name.empty() && GetNode().IsActive())
      OnEffect(name);
  });
  gameData->pauseGameSignal.Listen(this, [this](bool paused) { OnPause(paused); });
}

bool PlayDanceEffectView::IsLive() const { return !gameData->isPlayingRecord; }

void PlayDanceEffectView::Record(const std::string& name) {
  if (gameData->curRecordVideoData) gameData->curRecordVideoData->AddEffect(gameData->curTimeIndex, name);
}

// "light_red_02" gives "light_red". Without an underscore rfind returns npos, and min turns that
// into the whole length, so the full name is the category.
std::string PlayDanceEffectView::CategoryName() const {
  const std::string& own = GetNode().name;
  return own.substr(0, std::min(own.rfind('_'), own.size()));
}

// ---- A sound

void PlayDanceAudioEffectView::OnEffect(const std::string& name) {
  const Ref<AudioSource> audio = GetNode().GetInChildren<AudioSource>(Inactive::Include);
  if (soundManager->IsLayerMuted(SoundLayer::Music) || name != GetNode().name ||
      name.find(CategoryName()) == std::string::npos || !audio || IsSoundPlaying())
    return;
  // ownsPlaying_ marks this view as the one that must free the shared flag, at the clip's end or
  // in OnDestroy.
  IsSoundPlaying() = ownsPlaying_ = true;
  if (IsLive()) {
    Record(name);
    // A sound pays once: playing it three times calls Record three times but adds 50 points in
    // all.
    if (!std::ranges::count(gameData->listRecordDanceEffect, name)) {
      gameData->listRecordDanceEffect.push_back(name);
      gameData->EffectsScore += kFirstUseScore;
      recordStateModel->ShowTeachStep += 1;
    }
  }
  audio->Play();
  Invoke(audio->clip ? audio->clip->length : 0, [this] { IsSoundPlaying() = ownsPlaying_ = false; }, "SoundOver");
}

void PlayDanceAudioEffectView::OnPause(bool paused) {
  if (soundManager->IsLayerMuted(SoundLayer::Music)) return;
  if (const Ref<AudioSource> audio = GetNode().GetInChildren<AudioSource>(Inactive::Include))
    paused ? audio->Pause() : audio->UnPause();
}

void PlayDanceAudioEffectView::OnDestroy() {
  if (ownsPlaying_) IsSoundPlaying() = false;
  PlayDanceEffectView::OnDestroy();
}

// ---- A burst

void PlayDanceParticleEffectView::OnRegister() {
  recordParent_ = GetNode().Parent();
  PlayDanceEffectView::OnRegister();
}

void PlayDanceParticleEffectView::OnEffect(const std::string& name) {
  if (name != GetNode().name || isPlaying_) return;
  if (IsLive()) {
    Record(name);
    // Unlike a sound, a burst scores on every use: addScoreNotPlayed the first time,
    // addScorePlayed after that. The name must be looked up before the push, or the first use
    // would count as a repeat.
    const bool used = std::ranges::count(gameData->listRecordDanceEffect, name) > 0;
    gameData->EffectsScore += used ? addScorePlayed : addScoreNotPlayed;
    gameData->listRecordDanceEffect.push_back(name);
    recordStateModel->ShowTeachStep += 1;
  }
  if (isFollowPlayer && !targetFollowName.empty()) {
    followParent_ = Node::Find(targetFollowName);
    // There are two ways to follow: as a child of the target at a local offset, or, with
    // isFollowPos, by LateUpdate copying the position. Only the first changes the parent, so only
    // that sets isChild_.
    if (!isFollowPos && followParent_) {
      GetNode().SetParent(followParent_.Get());
      GetNode().SetLocalPosition(offSetPos);
      isChild_ = true;
    }
  }
  isPlaying_ = true;
  PlayParticles(GetNode(), true);
  if (!soundManager->IsLayerMuted(SoundLayer::Music))
    if (const Ref<AudioSource> audio = GetNode().GetInChildren<AudioSource>(Inactive::Include)) audio->Play();
  Invoke(workTime, [this] { Finish(); }, "Finish");
}

void PlayDanceParticleEffectView::Finish() {
  isPlaying_ = false;
  PlayParticles(GetNode(), false);
  // The node returns to the parent noted in OnRegister; clearing isChild_ in the same step keeps
  // OnDestroy from doing it again.
  if (std::exchange(isChild_, false) && recordParent_) GetNode().SetParent(recordParent_.Get());
}

void PlayDanceParticleEffectView::LateUpdate() {
  if (!isPlaying_ || !isFollowPos || !followParent_) return;
  const Vec3 followed = followParent_->Position();
  // Only x and z are followed. With the target at (2, 1, 3) and an offset of (0, 0.1, 0) the burst
  // sits at (2, 0.1, 3), whatever the target's height.
  GetNode().SetPosition({followed.x + offSetPos.x, offSetPos.y, followed.z + offSetPos.z});
}

void PlayDanceParticleEffectView::OnPause(bool paused) {
  if (soundManager->IsLayerMuted(SoundLayer::Music)) return;
  if (const Ref<AudioSource> audio = GetNode().GetInChildren<AudioSource>(Inactive::Include))
    paused ? audio->Pause() : audio->UnPause();
}

void PlayDanceParticleEffectView::OnDestroy() {
  // The pending Finish is dropped first, so that it does not run on a view that is going away.
  CancelInvoke();
  if (isChild_ && recordParent_) GetNode().SetParent(recordParent_.Get());
  PlayDanceEffectView::OnDestroy();
}

// ---- A light or a shadow

void PlayDanceShadowEffectView::OnRegister() {
  // Hidden by scale, not by deactivation: an inactive node fails the shared listener's test and
  // could not be chosen.
  GetNode().SetLocalScale(Vec3(0));
  PlayDanceEffectView::OnRegister();
}

void PlayDanceShadowEffectView::OnEffect(const std::string& name) {
  // Effects of one category replace each other: when "light_02" is chosen, the node "light_01"
  // shrinks to zero. A choice from another category leaves it as it is.
  if (name.find(CategoryName()) == std::string::npos) return;
  const std::string& own = GetNode().name;
  if (name != own) {
    GetNode().SetLocalScale(Vec3(0));
    if (IsLive() && name.find(own) != std::string::npos) Record(name);
    return;
  }
  if (IsLive()) {
    if (!std::ranges::count(gameData->listRecordDanceEffect, name)) {
      gameData->listRecordDanceEffect.push_back(name);
      gameData->EffectsScore += kFirstUseScore;
      recordStateModel->ShowTeachStep += 1;
    }
    Record(name);
  }
  if (!isFollowPlayer || targetFollowName.empty()) return;
  // The target is the first child of the named holder, not the holder itself; a missing or
  // childless holder gives an empty Ref.
  const auto firstChild = [](const std::string& holder) {
    const Ref<Node> node = Node::Find(holder);
    return node && node->ChildCount() > 0 ? node->Child(0) : Ref<Node>();
  };
  followParent_ = firstChild(targetFollowName);
  followParentBoy_ = firstChild(targetBoyFollowName);
  girlPar_ = GetNode().ChildCount() > 0 ? GetNode().Child(0) : Ref<Node>();
  if (followParent_) GetNode().SetLocalScale(Vec3(1));
}

void PlayDanceShadowEffectView::LateUpdate() {
  if (!followParent_ || !followParentBoy_ || !girlPar_) return;
  // With the girl's target at (1, 0, 2) and the boy's at (3, 0, 4) the middle is (2, 0, 3); the
  // offset shifts x and z but replaces y.
  const Vec3 middle = (followParent_->Position() + followParentBoy_->Position()) / 2.f;
  girlPar_->SetPosition({middle.x + offSetPos.x, offSetPos.y, middle.z + offSetPos.z});
}

void PlayDanceShadowEffectView::OnDestroy() {
  GetNode().SetLocalScale(Vec3(0));
  followParent_ = followParentBoy_ = girlPar_ = {};
  PlayDanceEffectView::OnDestroy();
}

}  // namespace nuvo
