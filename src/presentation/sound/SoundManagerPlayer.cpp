/*
 * Keeps a pool of audio sources for each layer, all on this component's node. Play and PlayTimed
 * go through Begin, which takes an entry from FindFreeAudioSource, loads the clip into it and
 * starts it. Update ends the timed loops. Entries are reused but not removed, so a layer's pool
 * grows to the largest number it has needed at once.
 */
#include "presentation/sound/SoundManagerPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/config/FrameworkResources.h"

namespace nuvo {

NUVO_COMPONENT(SoundManagerPlayer);

void SoundManagerPlayer::OnCreate() {
  constexpr char kMixer[] = "BRMasterMixer";
  masterMixer_ = LoadFrameworkResource<AudioMixer>(kMixer);
  // The mixer is looked for among the framework's resources first, and this is the fallback.
  if (!masterMixer_) masterMixer_ = Resources::Load<AudioMixer>(kMixer);
}

AudioSource& SoundManagerPlayer::Play(const std::string& clipPath, SoundLayer layer, bool isLooping) {
  return *Begin(clipPath, layer, isLooping).audiSource;
}

AudioSource& SoundManagerPlayer::PlayTimed(const std::string& clipPath, SoundLayer layer, float timeToPlay) {
  SoundManagerClip* loop = nullptr;
  // All layers are searched, so a loop already running on another layer is prolonged there and not
  // started again on the one asked for.
  for (auto& [anyLayer, entries] : layers_) {
    for (SoundManagerClip& entry : entries)
      if (entry.playUntil && entry.audioClipPath == clipPath && entry.audiSource->IsPlaying()) loop = &entry;
  }
  if (!loop) loop = &Begin(clipPath, layer, true);
  // Counted from now and not added to the old end: 2 seconds asked for at 10 end at 12, and asked
  // for again at 11 they end at 13.
  loop->playUntil = Time::Exact() + timeToPlay;
  return *loop->audiSource;
}

void SoundManagerPlayer::Update() {
  for (auto& [layer, entries] : layers_) {
    for (SoundManagerClip& entry : entries) {
      // Untimed entries are left alone. A timed one is stopped when its end has passed or its
      // source no longer plays, and clearing playUntil then makes it an ordinary entry.
      if (!entry.playUntil || (*entry.playUntil >= Time::Exact() && entry.audiSource->IsPlaying())) continue;
      entry.audiSource->Stop();
      entry.playUntil.reset();
    }
  }
}

SoundManagerPlayer::SoundManagerClip& SoundManagerPlayer::Begin(const std::string& clipPath, SoundLayer layer,
                                                                bool isLooping) {
  SoundManagerClip& entry = FindFreeAudioSource(layer, clipPath);
  entry.audioClipPath = clipPath;
  // An end left over from an earlier timed loop would otherwise make Update cut the new sound
  // short.
  entry.playUntil.reset();
  AudioSource& source = *entry.audiSource;
  // The entry may still be playing this same clip, which then starts over.
  source.Stop();
  source.clip = Resources::Load<AudioClip>(clipPath);
  source.loop = isLooping;
  source.Play();
  return entry;
}

SoundManagerPlayer::SoundManagerClip& SoundManagerPlayer::FindFreeAudioSource(SoundLayer layer,
                                                                              const std::string& clipPath) {
  SoundManagerClip* sameClip = nullptr;
  for (SoundManagerClip& entry : layers_[layer]) {
    // A paused source counts as taken, because its sound is waiting to resume.
    if (!entry.audiSource->IsPlaying() && !entry.audiSource->IsPaused()) return entry;
    if (entry.audioClipPath == clipPath) sameClip = &entry;
  }
  // With no idle source, a clip that is already there is restarted. If "1.01" and "1.02" are both
  // playing, another "1.01" takes over the first source, while "1.03" gets a new one.
  if (sameClip) return *sameClip;
  const Ref<AudioSource> source = GetNode().Add<AudioSource>();
  // Begin starts the source itself, once its clip is set.
  source->playOnAwake = false;
  SetAudioGroup(*source, layer);
  return layers_[layer].emplace_back(SoundManagerClip{.audiSource = source});
}

void SoundManagerPlayer::SetAudioGroup(AudioSource& source, SoundLayer layer) const {
  // The mixer's groups are found by the layer's name, so the two have to stay in step.
  if (masterMixer_) source.group = masterMixer_->FindGroup(EnumName(layer));
  if (source.group) Log::Info("SetAudioGroup to: {}", source.group->name);
}

}  // namespace nuvo
