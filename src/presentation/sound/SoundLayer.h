#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

/// Music loops in the background; Main carries effects and voices. The names are also those of the mixer's groups and
/// are part of the stored mute flags' keys.
enum class SoundLayer { Music, Main };
NUVO_ENUM(SoundLayer, Music, Main);

}  // namespace nuvo
