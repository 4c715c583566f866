#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nuvo::bake {

constexpr int kSampleRate = 44100;

constexpr size_t FramesIn(double seconds) { return static_cast<size_t>(seconds * kSampleRate + 0.5); }

/// What a sound is for, which decides how loud it is made.
enum class SoundRole { Effect, Music, Ambience };

/// A sound as an instrument left it: at any level, and ringing out into silence.
struct Wave {
  /// The clip's name, without "Sounds/".
  std::string name;
  SoundRole role = SoundRole::Effect;
  int channels = 1;
  /// Interleaved, at kSampleRate.
  std::vector<float> samples;
  /// The length of one round if the sound loops, else 0.
  size_t loopFrames = 0;
};

/// Makes a wave fit to ship. A loop gets its ringing tail wrapped round to its start, anything else is trimmed and
/// faded out; then it is brought to the loudness of its role. Throws if it is silent.
void Master(Wave& wave);

void WriteOgg(const Wave& wave, const std::filesystem::path& file);

}  // namespace nuvo::bake
