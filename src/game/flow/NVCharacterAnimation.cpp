/*
 * Plays one clip after another on the doll's ClipPlayer. PlayAnimation replaces the running
 * routine with Play, which starts the clip and its voice, waits for the end and calls
 * SwitchAnimation; that asks the chooser and comes back to PlayAnimation. The chain ends when
 * there is no chooser, when the chooser returns null, or when Stop is called.
 */
#include "game/flow/NVCharacterAnimation.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/registry/GameData.h"
#include "presentation/sound/NVSound.h"

namespace nuvo {

NUVO_COMPONENT(NVCharacterAnimation);

void NVCharacterAnimation::PlayAnimation(const NVAnimationData& clip, float fadeSeconds) {
  // Without this the earlier routine would go on waiting and later start a follow-up of its own
  // over this clip.
  Stop();
  Log::Info("pAnimData : {}", clip.AnimName);
  playRoutine_ = Run(Play(clip, fadeSeconds));
}

void NVCharacterAnimation::SwitchAnimation() {
  constexpr float kFadeSeconds = 0.1f;
  if (!m_AniData) return;
  if (const NVAnimationData* next = m_AniData->GetNextAnimData(current_)) PlayAnimation(*next, kFadeSeconds);
}

float NVCharacterAnimation::GetClipLength(const NVAnimationData& clip) const {
  const Ref<ClipPlayer> player = Get<ClipPlayer>();
  if (!player) return 0;
  if (const ClipState* state = player->Find(clip.AnimName)) return state->Length();
  Log::Error("Animation lost : {}", clip.AnimName);
  return 0;
}

Routine NVCharacterAnimation::UntilPlayed(NVAnimationData clip) {
  const Ref<ClipPlayer> player = Get<ClipPlayer>();
  co_await NextFrame();
  // The name is copied into the test, which runs over many frames, and a player that is gone ends
  // the wait.
  co_await Until([player, name = clip.AnimName] { return !player || !player->IsOnFirstRun(name); }, PlayBound(clip));
}

// The longest that a wait for the clip may take. A clip of 3 seconds at speed 1.5 gets 2 seconds
// plus the margin; a missing state or a speed of 0 or less counts as speed 1, which avoids
// dividing by zero.
Bound NVCharacterAnimation::PlayBound(const NVAnimationData& clip) const {
  const Ref<ClipPlayer> player = Get<ClipPlayer>();
  const ClipState* state = player ? player->Find(clip.AnimName) : nullptr;
  const float speed = state && state->speed > 0 ? state->speed : 1;
  return {fmt::format("the clip {} of {}", clip.AnimName, GetNode().name),
          GetClipLength(clip) / speed + kBoundMarginSeconds};
}

Routine NVCharacterAnimation::Play(NVAnimationData clip, float fadeSeconds) {
  current_ = clip;
  const Ref<ClipPlayer> player = Get<ClipPlayer>();
  if (!player || !player->Find(clip.AnimName)) {
    // The pause limits a chooser that keeps naming missing clips to one try a frame, instead of
    // calling itself without end.
    co_await EndOfFrame();
    Log::Error("Animation lost : {}", clip.AnimName);
    SwitchAnimation();
    co_return;
  }

  player->Stop();
  player->wrapMode = clip.mWrapMode;
  player->CrossFade(clip.AnimName, fadeSeconds);
  playModelAnimationSignal->Dispatch(clip);

  sound->Play(clip.AudioType);
  if (clip.mWrapMode == WrapMode::Loop) {
    // This loop has no exit of its own: a looping clip never reaches the lines below, and lasts
    // until the routine is stopped.
    for (const float length = GetClipLength(clip);;) {
      co_await Seconds(length);
      sound->Play(clip.AudioType);
    }
  }
  // The next clip follows the end that the player really reaches, however long the frames were.
  co_await Until([player, name = clip.AnimName] { return !player || !player->IsOnFirstRun(name); }, PlayBound(clip));
  co_await EndOfFrame();
  // Has to stay the last step, since PlayAnimation stops the very routine that is running here.
  SwitchAnimation();
}

const NVAnimationData* CoverPageAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const GameData& data = GameData::Instance();
  // After a pose the draw of 0 or 1 decides between rest and another pose, which may be the same
  // one again. After the rest a pose always follows.
  if (current.AnimName != data.CA_Cover_Stand.AnimName && Random::Range(0, 2, Random::Stream::Looks) == 0)
    return &data.CA_Cover_Stand;
  const std::array poses{&data.CA_Cover_instep_01, &data.CA_Cover_instep_02, &data.CA_Cover_instep_03};
  return Random::Pick(poses, Random::Stream::Looks);
}

}  // namespace nuvo
