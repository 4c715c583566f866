#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "presentation/sound/SoundLayer.h"

namespace nuvo {

struct AudioMixer;
class AudioSource;

/// The SoundManager's pool of audio sources, on a node that is kept across scenes. The pool only grows.
class SoundManagerPlayer : public Component {
 public:
  struct SoundManagerClip {
    std::string audioClipPath;
    /// This entry's alone. It also knows whether the entry is paused.
    Ref<AudioSource> audiSource;
    /// When a timed loop ends, in engine seconds.
    std::optional<double> playUntil;
  };

  AudioSource& Play(const std::string& clipPath, SoundLayer layer, bool isLooping);
  AudioSource& PlayTimed(const std::string& clipPath, SoundLayer layer, float timeToPlay);
  const std::vector<SoundManagerClip>& Entries(SoundLayer layer) { return layers_[layer]; }

  void OnCreate() override;
  void Update() override;

 private:
  SoundManagerClip& Begin(const std::string& clipPath, SoundLayer layer, bool isLooping);
  /// An idle entry; failing that the last one busy with this clip, which then restarts; failing that a new one.
  SoundManagerClip& FindFreeAudioSource(SoundLayer layer, const std::string& clipPath);
  void SetAudioGroup(AudioSource& source, SoundLayer layer) const;

  std::map<SoundLayer, std::vector<SoundManagerClip>> layers_;
  std::shared_ptr<AudioMixer> masterMixer_;
};

}  // namespace nuvo
