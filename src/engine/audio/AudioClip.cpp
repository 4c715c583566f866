/*
 * Reads an .ogg resource and opens a decoder briefly for its length; a missing resource gives
 * null, an unfit one throws.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/OggStream.h"
#include "engine/resources/Resources.h"

namespace nuvo {

std::shared_ptr<AudioClip> AudioClip::LoadResource(const std::string& path) {
  auto bytes = Resources::Read(path, {".ogg"});
  if (!bytes) return nullptr;
  const auto ogg = std::make_shared<const std::string>(std::move(*bytes));
  return std::make_shared<AudioClip>(static_cast<float>(OggStream(ogg).Seconds()), ogg);
}

}  // namespace nuvo
