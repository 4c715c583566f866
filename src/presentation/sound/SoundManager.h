#pragma once

#include <string_view>

#include "engine/flow/Inject.h"
#include "engine/flow/Signal.h"
#include "presentation/sound/SoundLayer.h"
#include "presentation/sound/SoundMapping.h"

namespace nuvo {

struct SoundManagerReadySignal : Signal<> {};

/// Plays effects and music, and mutes and pauses each layer as a whole. All managers share one player and one set of
/// flags. A name that finds no clip plays nothing.
class SoundManager : public Injectable {
 public:
  void OnInjected() override { Init(); }
  /// Reads the stored mute flags, and finds or makes the player.
  void Init();

  /// Plays one clip of the list, picked at random.
  void PlaySound(const SoundList& soundList, SoundLayer layer, bool isLooping);
  /// Loops one clip of the list for that many engine seconds. If that clip is looping already, only its end moves.
  void PlayTimedSound(const SoundList& soundList, SoundLayer layer, float timeToPlay);
  /// Stops every clip of the list.
  void StopSound(const SoundList& soundList, SoundLayer layer);
  void StopSoundLayer(SoundLayer layer);
  /// Plays again whatever each source of the layer played last.
  void StartSoundLayer(SoundLayer layer);

  /// Muted sounds run on. The flag is stored.
  void MuteSoundLayer(SoundLayer layer) { SetMuted(layer, true); }
  void UnMuteSoundLayer(SoundLayer layer) { SetMuted(layer, false); }
  void MuteAllLayers();
  /// Mutes or unmutes a layer for a while without storing it, so that the player's own choice survives. A scene that
  /// hushes a layer as it loads gives back what IsLayerMuted said before.
  void HushSoundLayer(SoundLayer layer, bool muted);
  /// The argument has no effect.
  void UnMuteAllLayers(bool alsoPlayTheSoundsOnLayer = false);
  bool IsLayerMuted(SoundLayer layer) const;

  /// A sound played on a paused layer waits for it to resume.
  void PauseSoundLayer(SoundLayer layer) { SetPaused(layer, true); }
  void UnPauseSoundLayer(SoundLayer layer) { SetPaused(layer, false); }
  void PauseAllLayers();
  void UnPauseAllLayers();

  /// `clipName` is the whole path: "Sounds/1.01".
  bool IsClipPlaying(std::string_view clipName, SoundLayer layer) const;

 private:
  void SetMuted(SoundLayer layer, bool muted);
  void SetPaused(SoundLayer layer, bool paused);

  Inject<SoundManagerReadySignal> soundManagerReadySignal{this};
};

}  // namespace nuvo
