#pragma once

#include <memory>
#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace nuvo {

class Playback;

/// A voice that plays one clip at a time, equally loud wherever its node is. It keeps time by the engine's unscaled
/// clock, so it behaves alike with and without speakers. Calls and changed fields are heard from the frame's end on.
/// It stops when it is disabled, deactivated or destroyed.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// What the next Play from the start plays.
  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  /// Plays whenever it is enabled.
  bool playOnAwake = true;
  /// A muted voice runs on.
  bool mute = false;
  /// 0 to 1.
  float volume = 1;
  std::optional<AudioMixerGroup> group;

  /// Resumes a paused clip, and otherwise plays `clip` from its start. Without a clip, or while inactive, it stops.
  void Play();
  void Pause();
  /// Resumes a paused clip, and starts no other.
  void UnPause() { paused_ = false; }
  /// Also ends a pause.
  void Stop();

  /// True from the call of Play; false while paused.
  bool IsPlaying() const { return current_ && !paused_; }
  bool IsPaused() const { return paused_; }
  /// Seconds into the clip.
  float Elapsed() const { return static_cast<float>(elapsed_); }

  void OnEnable() override;
  void LateUpdate() override;
  void OnDisable() override { Stop(); }

 private:
  void Advance();

  /// Null when stopped.
  std::shared_ptr<AudioClip> current_;
  std::unique_ptr<Playback> playback_;
  double elapsed_ = 0;
  bool begun_ = false;
  bool paused_ = false;
};

}  // namespace nuvo
