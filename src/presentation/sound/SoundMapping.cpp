#include "presentation/sound/SoundMapping.h"

#include "engine/core/Random.h"
#include "presentation/sound/StoredMapping.h"

namespace nuvo {

NUVO_RECORD(SoundMapping, GeneralButtonClick, MenuSlideIn, MenuSlideOut, MatchStart, MatchEndList);

const SoundMapping& SoundMapping::Map() { return StoredMapping<SoundMapping>("SoundMapping"); }

std::string SoundMapping::GetSoundClipPathForEventType(const SoundList& list) {
  return GetSoundClipPathForEventType(Random::Pick(list, Random::Stream::Looks));
}

}  // namespace nuvo
