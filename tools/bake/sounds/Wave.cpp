/*
 * Brings a finished wave to its final length and level, and encodes it as Ogg Vorbis. Master
 * settles the length first, by folding a loop's tail or trimming any other sound, and only then
 * measures loudness and peak, so that the gain fits the samples that are kept.
 */
#include "tools/bake/sounds/Wave.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace nuvo::bake {
namespace {

// Leaves room for the encoder's overshoot, and for an effect on top of the music.
constexpr float kHighestPeak = 0.6f;

float Peak(const Wave& wave) {
  float peak = 0;
  for (float sample : wave.samples) peak = std::max(peak, std::abs(sample));
  return peak;
}

/// The RMS of the loudest tenth of a second, which compares a click fairly with a tune.
float Loudness(const Wave& wave) {
  const size_t window = FramesIn(0.1) * wave.channels;
  double sum = 0;
  double most = 0;
  for (size_t i = 0; i < wave.samples.size(); ++i) {
    sum += wave.samples[i] * wave.samples[i];
    // A sliding window: the sample that drops out is subtracted again, so the sum covers at most
    // 4410 frames.
    if (i >= window) sum -= wave.samples[i - window] * wave.samples[i - window];
    most = std::max(most, sum);
  }
  // A sound shorter than the window is still divided by all of it, so 0.05 seconds at a steady 0.2
  // count as about 0.14.
  return std::sqrt(most / window);
}

float LoudnessOf(SoundRole role) {
  switch (role) {
    case SoundRole::Effect:
      return 0.15f;
    case SoundRole::Music:
      return 0.12f;
    case SoundRole::Ambience:
      break;
  }
  return 0.05f;
}

void WrapTail(Wave& wave) {
  const size_t length = wave.loopFrames * wave.channels;
  // The modulo lets a tail longer than one round fold in several times: with a length of 100,
  // samples 100 and 200 both land on 0.
  for (size_t i = length; i < wave.samples.size(); ++i) wave.samples[i % length] += wave.samples[i];
  wave.samples.resize(length);
}

void TrimTail(Wave& wave) {
  // The wave is known not to be silent here, so the scan below stops at the peak at the latest.
  const float floor = Peak(wave) * 0.015f;
  size_t end = wave.samples.size();
  while (std::abs(wave.samples[end - 1]) < floor) --end;
  const size_t frames = end / wave.channels + FramesIn(0.02);
  wave.samples.resize(frames * wave.channels);
  const size_t fade = frames / 5 * wave.channels;
  // Counts back from the end, so the very last sample becomes 0.
  for (size_t i = 0; i < fade; ++i) wave.samples.rbegin()[i] *= static_cast<float>(i) / fade;
}

}  // namespace

void Master(Wave& wave) {
  if (Peak(wave) < 1e-4f) throw std::runtime_error(wave.name + " is silent");
  wave.loopFrames > 0 ? WrapTail(wave) : TrimTail(wave);
  // The smaller gain wins. An effect with loudness 0.05 and peak 0.9 would want a gain of 3, but
  // is held to 0.67.
  const float gain = std::min(LoudnessOf(wave.role) / Loudness(wave), kHighestPeak / Peak(wave));
  for (float& sample : wave.samples) sample *= gain;
}

void WriteOgg(const Wave& wave, const std::filesystem::path& file) {
  SF_INFO format{.samplerate = kSampleRate, .channels = wave.channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
  const std::unique_ptr<SNDFILE, decltype(&sf_close)> ogg(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);
  if (!ogg) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
  // In pieces, because the encoder copies what it is given onto the stack.
  constexpr size_t kPiece = 8192;
  for (size_t at = 0; at < wave.samples.size(); at += kPiece) {
    const sf_count_t count = std::min(kPiece, wave.samples.size() - at);
    if (sf_write_float(ogg.get(), &wave.samples[at], count) != count) {
      throw std::runtime_error(file.string() + ": " + sf_strerror(ogg.get()));
    }
  }
}

}  // namespace nuvo::bake
