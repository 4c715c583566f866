/*
 * Decodes Ogg Vorbis from memory through vorbisfile. The constructor admits only one logical
 * stream at kAudioRate, so Read need not resample.
 */
#include "engine/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace nuvo {

OggStream::OggStream(std::shared_ptr<const std::string> bytes)
    : bytes_(std::move(bytes)), file_(std::make_unique<OggVorbis_File>()) {
  // The stream reads straight from bytes_, which must outlive file_; mode "r" keeps the shared
  // bytes unwritten.
  FILE* memory = fmemopen(const_cast<char*>(bytes_->data()), bytes_->size(), "r");
  if (!memory || ov_open(memory, file_.get(), nullptr, 0) != 0) {
    // ov_open owns the file only after succeeding, so a failure leaves it to be closed here.
    if (memory) std::fclose(memory);
    throw std::runtime_error("not an Ogg Vorbis file");
  }
  const vorbis_info& format = *ov_info(file_.get(), -1);
  if (format.rate != kAudioRate || format.channels > 2 || ov_streams(file_.get()) != 1 || Seconds() <= 0) {
    // The destructor doesn't run when a constructor throws.
    ov_clear(file_.get());
    throw std::runtime_error("a sound must be mono or stereo at 44100 Hz, and not empty");
  }
}

OggStream::~OggStream() { ov_clear(file_.get()); }

double OggStream::Seconds() const { return ov_time_total(file_.get(), -1); }

size_t OggStream::Read(std::span<int16_t> stereo, bool loop) {
  // Mono gives 0, so its one channel fills both sides.
  const int right = ov_info(file_.get(), -1)->channels - 1;
  size_t filled = 0;
  bool justRewound = false;
  while (filled + 2 <= stereo.size()) {
    float** channels = nullptr;
    const long frames = ov_read_float(file_.get(), &channels, (stereo.size() - filled) / 2, nullptr);
    if (frames <= 0) {
      // A rewind that yields no frames ends the loop, which would otherwise spin forever.
      if (!loop || justRewound || ov_pcm_seek(file_.get(), 0) != 0) break;
      justRewound = true;
      continue;
    }
    justRewound = false;
    for (long frame = 0; frame < frames; ++frame) {
      for (int side : {0, right}) stereo[filled++] = std::clamp(channels[side][frame], -1.0f, 1.0f) * INT16_MAX;
    }
  }
  return filled;
}

}  // namespace nuvo
