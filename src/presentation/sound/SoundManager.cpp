/*
 * Plays sounds through one shared SoundManagerPlayer and keeps each layer's mute and pause flags.
 * Init has to come first, as it reads the stored flags and finds or makes the player. A play call
 * resolves the list to a path, lets the player start it and then puts the layer's flags on the
 * source it gets back. Calls for a whole layer change the sources that exist, and the flags take
 * care of those started later.
 */
#include "presentation/sound/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "presentation/sound/SoundManagerPlayer.h"

namespace nuvo {
namespace {

constexpr SoundLayer kLayers[] = {SoundLayer::Music, SoundLayer::Main};
constexpr char kPlayerName[] = "SoundManagerPlayer";

// Held as a service and not in the manager, so that every SoundManager sees the same player and
// flags.
struct SharedSoundState {
  Ref<SoundManagerPlayer> player;
  std::map<SoundLayer, bool> channelMute;
  std::map<SoundLayer, bool> channelPaused;
};

SharedSoundState& Shared() { return Service<SharedSoundState>(); }

/// None once the player is gone, so that a view may still stop its sounds while the game ends.
std::vector<SoundManagerPlayer::SoundManagerClip> EntriesOf(SoundLayer layer) {
  if (!Shared().player) return {};
  return Shared().player->Entries(layer);
}

// For the Music layer the key is "soundMute/Music", so renaming an enumerator would lose touch
// with the flag already stored.
std::string MuteKey(SoundLayer layer) { return "soundMute/" + EnumName(layer); }

bool CanPlay(const SoundList& soundList) {
  if (soundList.empty()) Log::Warning("An empty sound list plays nothing");
  // A missing player is no error and gives no warning: the sound is just not played.
  return !soundList.empty() && Shared().player;
}

// Sources are reused, so the mute flag is written both ways, to clear one left from before. The
// pause comes after the player has started the source, which leaves the sound held at its
// beginning until the layer resumes.
void FollowLayer(AudioSource& source, SoundLayer layer) {
  source.mute = Shared().channelMute[layer];
  if (Shared().channelPaused[layer]) source.Pause();
}

}  // namespace

void SoundManager::Init() {
  for (SoundLayer layer : kLayers) {
    // Only a stored 1 means muted. The pause flags are not stored.
    Shared().channelMute[layer] = Service<Preferences>().GetInt(MuteKey(layer)) == 1;
    Shared().channelPaused[layer] = false;
  }
  // Looking the node up by name lets a later manager take over the existing player, with its
  // sources, instead of making another.
  Ref<Node> node = Node::Find(kPlayerName);
  if (!node) {
    node = Node::Create(kPlayerName);
    node->KeepAcrossScenes();
  }
  Shared().player = node->GetOrAdd<SoundManagerPlayer>();
  // Sent last, so that a listener can play a sound at once.
  soundManagerReadySignal->Dispatch();
}

void SoundManager::PlaySound(const SoundList& soundList, SoundLayer layer, bool isLooping) {
  if (!CanPlay(soundList)) return;
  FollowLayer(Shared().player->Play(SoundMapping::GetSoundClipPathForEventType(soundList), layer, isLooping), layer);
}

void SoundManager::PlayTimedSound(const SoundList& soundList, SoundLayer layer, float timeToPlay) {
  if (!CanPlay(soundList)) return;
  const std::string clipPath = SoundMapping::GetSoundClipPathForEventType(soundList);
  FollowLayer(Shared().player->PlayTimed(clipPath, layer, timeToPlay), layer);
}

void SoundManager::StopSound(const SoundList& soundList, SoundLayer layer) {
  for (const auto& entry : EntriesOf(layer)) {
    // The clip was picked at random when it was played, so every name in the list has to be
    // compared.
    for (const std::string& name : soundList)
      if (entry.audioClipPath == SoundMapping::GetSoundClipPathForEventType(name)) entry.audiSource->Stop();
  }
}

void SoundManager::StopSoundLayer(SoundLayer layer) {
  for (const auto& entry : EntriesOf(layer)) entry.audiSource->Stop();
}

void SoundManager::StartSoundLayer(SoundLayer layer) {
  // This includes effects that ended long ago, since their entries stay in the pool.
  for (const auto& entry : EntriesOf(layer)) entry.audiSource->Play();
}

void SoundManager::SetMuted(SoundLayer layer, bool muted) {
  // Hushing does the whole change in memory, and storing the flag is all that SetMuted adds.
  HushSoundLayer(layer, muted);
  Service<Preferences>().SetInt(MuteKey(layer), muted ? 1 : 0);
}

void SoundManager::HushSoundLayer(SoundLayer layer, bool muted) {
  // The entries are copies, but their audiSource still refers to the live source.
  for (const auto& entry : EntriesOf(layer)) entry.audiSource->mute = muted;
  Shared().channelMute[layer] = muted;
}

void SoundManager::MuteAllLayers() {
  for (SoundLayer layer : kLayers) MuteSoundLayer(layer);
}

void SoundManager::UnMuteAllLayers(bool) {
  for (SoundLayer layer : kLayers) UnMuteSoundLayer(layer);
}

bool SoundManager::IsLayerMuted(SoundLayer layer) const { return Shared().channelMute[layer]; }

void SoundManager::SetPaused(SoundLayer layer, bool paused) {
  // The flag holds back sounds that are started while the layer is paused, and the loop deals with
  // those already there.
  Shared().channelPaused[layer] = paused;
  for (const auto& entry : EntriesOf(layer)) paused ? entry.audiSource->Pause() : entry.audiSource->UnPause();
}

void SoundManager::PauseAllLayers() {
  for (SoundLayer layer : kLayers) PauseSoundLayer(layer);
}

void SoundManager::UnPauseAllLayers() {
  for (SoundLayer layer : kLayers) UnPauseSoundLayer(layer);
}

bool SoundManager::IsClipPlaying(std::string_view clipName, SoundLayer layer) const {
  return std::ranges::any_of(EntriesOf(layer), [&](const auto& entry) {
    // An entry keeps its path after the clip has ended, so a matching path alone doesn't mean that
    // it is heard.
    return entry.audioClipPath == clipName && entry.audiSource->IsPlaying();
  });
}

}  // namespace nuvo
