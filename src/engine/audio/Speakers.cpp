#include "engine/audio/Speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace nuvo {
namespace {

constexpr int kBufferFrames = 1024;

// The mixer streams only one piece of music, and the show plays two. So every channel loops this silence, and an
// effect writes the decoded clip over it.
std::array<Uint8, kBufferFrames * 2 * sizeof(int16_t)> silentSamples{};
Mix_Chunk silence{.abuf = silentSamples.data(), .alen = silentSamples.size(), .volume = MIX_MAX_VOLUME};

/// With standard error shut meanwhile: ALSA writes eight alarming lines there when it finds no card.
bool OpenDevice() {
  const FileDescriptor standardError(dup(STDERR_FILENO));
  dup2(FileDescriptor(open("/dev/null", O_WRONLY)).Number(), STDERR_FILENO);
  const int result = Mix_OpenAudioDevice(kAudioRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, /*allowed_changes=*/0);
  dup2(standardError.Number(), STDERR_FILENO);
  return result == 0;
}

}  // namespace

Speakers::Speakers() {
  if (!OpenDevice()) Log::Info("No sound device, so the game plays silently: {}", Mix_GetError());
}

Speakers::~Speakers() {
  if (AreOpen()) Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Speakers::AreOpen() { return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0; }

void Speakers::SetPaused(bool paused) {
  if (AreOpen()) paused ? Mix_Pause(-1) : Mix_Resume(-1);
}

Playback::Playback(std::shared_ptr<const std::string> ogg) : stream_(std::move(ogg)) {
  if (Mix_GroupAvailable(-1) < 0) Mix_AllocateChannels(Mix_AllocateChannels(-1) * 2);
  channel_ = Mix_PlayChannel(-1, &silence, /*loops=*/-1);
  if (channel_ >= 0) Mix_RegisterEffect(channel_, Fill, nullptr, this);
}

Playback::~Playback() {
  // Halting waits for the device's thread and removes the effect.
  if (channel_ >= 0 && Speakers::AreOpen()) Mix_HaltChannel(channel_);
}

void Playback::Adjust(float volume, bool loop, bool paused) {
  if (channel_ < 0 || !Speakers::AreOpen()) return;
  Mix_Volume(channel_, std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  loop_ = loop;
  paused_ = paused;
}

void Playback::Fill(int, void* samples, int bytes, void* self) {
  Playback& playback = *static_cast<Playback*>(self);
  if (playback.paused_) return;
  playback.stream_.Read({static_cast<int16_t*>(samples), bytes / sizeof(int16_t)}, playback.loop_);
}

}  // namespace nuvo
