/*
 * Runs a voice on its own clock: Play only marks the clip, and LateUpdate then opens the playback,
 * passes on the settings and moves the time. A clip therefore ends on time even without speakers.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/Speakers.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(AudioSource, clip, loop, playOnAwake, mute, volume);

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  if (paused_ && current_ == clip) return UnPause();
  Stop();
  if (IsEnabled() && GetNode().IsActive()) current_ = clip;
}

void AudioSource::Pause() { paused_ = current_ != nullptr; }

void AudioSource::Stop() {
  current_.reset();
  playback_.reset();
  elapsed_ = 0;
  begun_ = paused_ = false;
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  if (!current_) return;
  if (!begun_ && Speakers::AreOpen()) playback_ = std::make_unique<Playback>(current_->ogg);
  if (playback_) playback_->Adjust(mute ? 0 : volume * (group ? group->volume : 1), loop, paused_);
  // The frame that begins a clip adds no time, so it starts at 0.
  if (begun_ && !paused_) Advance();
  begun_ = true;
}

void AudioSource::Advance() {
  elapsed_ += Time::UnscaledDelta();
  if (elapsed_ < current_->length) return;
  // A loop keeps the overshoot: 2.1 s into a 2 s clip becomes 0.1 s.
  elapsed_ = loop ? std::fmod(elapsed_, current_->length) : 0;
  // The playback stays, because the device runs a little behind the clock and has the clip's end still to play.
  if (!loop) current_.reset();
}

}  // namespace nuvo
