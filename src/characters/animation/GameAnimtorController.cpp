/*
 * Turns numbered action requests into animator parameters, and plays the voice that belongs to a
 * starting clip. The doll learns its name from the init signal and then acts on the requests that
 * carry that name. What an action sets is read from one table, so a new action of this kind needs
 * only a new row.
 */
#include "characters/animation/GameAnimtorController.h"

#include <map>

#include "characters/dressing/CharacterSignals.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/motion/Animator.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/registry/CharacterClips.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

struct Action {
  std::vector<std::pair<const char*, bool>> flags;
  /// "Blend" draws one of so many poses.
  int poses = 0;
};

// A flag that a row leaves out keeps its earlier value: action 1 raises StartPose but does not
// touch ForceIdle, so an earlier action still decides that one.
const std::map<int, Action> kActions{
    {-3, {{{"ForceIdle", false}, {"StartPose", false}}}},
    {-2, {{{"ForceIdle", true}, {"StartPose", false}}}},
    {-1, {{{"StartPose", false}}}},
    {0, {{{"StartPose", true}, {"ForceIdle", false}}, 5}},
    {1, {{{"StartPose", true}}, 7}},
    {2, {{{"StartPose", true}, {"ForceIdle", false}}, 5}},
    {3, {{{"ForceIdle", false}, {"StartStand", true}}}},
    {4, {{{"ForceIdle", false}, {"StartStand", false}}}},
    {5, {{{"ForceIdle", false}, {"CloseEyes", true}, {"Perfume", false}}}},
    {6, {{{"ForceIdle", false}, {"CloseEyes", false}, {"Idle", true}}}},
    {7, {{{"FacePain", true}}}},
    {8, {{{"FacePain", false}}}},
    {9, {{{"ForceIdle", false}, {"CloseEyes", false}, {"Perfume", true}}}},
};

constexpr float kJustStarted = 0.001f;

}  // namespace

void GameAnimtorController::OnRegister() {
  // The signal may be about another doll; the node tells whether this one is meant.
  initCharacterSignal->Listen(this, [this](const NuvoCharacterData& data) {
    if (data.targetBoneTrans == &GetNode()) selfCharacterName_ = data.targetPersonName;
  });
  requestAnimSignal->Listen(this, [this](const std::string& name, int action) {
    if (name == selfCharacterName_) Act(action);
  });
  audioSource_ = GetNode().GetOrAdd<AudioSource>();
  audioSource_->playOnAwake = false;
}

void GameAnimtorController::Act(int number) {
  const Ref<Animator> animator = Get<Animator>();
  // Numbers without a row are ignored. The lookup below relies on this check, since it throws for
  // a missing key.
  if (!animator || !kActions.contains(number)) return;
  const Action& action = kActions.at(number);
  // Asked for as each change of clothes ends, and the frames decide how many changes a set of clothes takes.
  if (action.poses > 0) animator->SetFloat("Blend", float(Random::Range(0, action.poses, Random::Stream::Looks)));
  for (const auto& [flag, value] : action.flags) animator->SetBool(flag, value);
}

void GameAnimtorController::PlayAnimAudio() {
  // Muting also cuts off a voice that is already playing.
  if (soundManager->IsLayerMuted(SoundLayer::Main)) return audioSource_->Stop();
  const Ref<Animator> animator = Get<Animator>();
  // An event that comes later than 0.001 into the clip starts no voice.
  if (!animator || !animator->CurrentClip() || animator->NormalizedTime() > kJustStarted) return;
  const std::string voice = CharacterClips::GetCharacterAnimAudio(animator->CurrentClip()->name);
  if (voice.empty()) return;
  audioSource_->clip = Resources::Load<AudioClip>("Sounds/" + voice);
  audioSource_->Play();
}

NUVO_COMPONENT(GameAnimtorController, PlayAnimAudio);

}  // namespace nuvo
