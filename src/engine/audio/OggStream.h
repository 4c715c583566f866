#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace nuvo {

/// The one rate at which all clips are baked and played, in frames a second.
constexpr int kAudioRate = 44100;

/// Decodes an Ogg Vorbis file in memory piece by piece.
class OggStream {
 public:
  /// Reads only the headers. Throws unless it is mono or stereo Vorbis at kAudioRate.
  explicit OggStream(std::shared_ptr<const std::string> bytes);
  ~OggStream();

  double Seconds() const;
  /// Fills `stereo` with the next left and right samples and returns how many those were. At the end it goes on from
  /// the start if `loop`, else it leaves the rest untouched.
  size_t Read(std::span<int16_t> stereo, bool loop);

 private:
  std::shared_ptr<const std::string> bytes_;
  std::unique_ptr<OggVorbis_File> file_;
};

}  // namespace nuvo
