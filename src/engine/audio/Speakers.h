#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/audio/OggStream.h"

namespace nuvo {

/// Keeps the sound device open. Without one of these, or without a device, sources keep time but nothing is decoded.
class Speakers {
 public:
  Speakers();
  ~Speakers();
  Speakers(const Speakers&) = delete;
  Speakers& operator=(const Speakers&) = delete;

  static bool AreOpen();
  /// Holds all that is playing, while no frames run.
  static void SetPaused(bool paused);
};

/// One clip on its way to the open speakers, decoded on the device's thread as it goes. It is silent until the first
/// Adjust, and stops when destroyed.
class Playback {
 public:
  explicit Playback(std::shared_ptr<const std::string> ogg);
  ~Playback();

  /// `volume` is from 0 to 1.
  void Adjust(float volume, bool loop, bool paused);

 private:
  static void Fill(int channel, void* samples, int bytes, void* self);

  OggStream stream_;
  int channel_ = -1;
  std::atomic<bool> loop_ = false;
  std::atomic<bool> paused_ = true;
};

}  // namespace nuvo
