#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

/// Saved data holds the names of these.
enum class GameCharacterTypes { None, Ada, Bella, Kelly, Regina };
NUVO_ENUM(GameCharacterTypes, None, Ada, Bella, Kelly, Regina);

enum class GameBoyCharaterTypes { None, Nerd, Rebel, Artist, Musician, Jock };
NUVO_ENUM(GameBoyCharaterTypes, None, Nerd, Rebel, Artist, Musician, Jock);

/// The parts of a doll that have morphs or a skin texture.
enum class RoleMegaTypes { None, Head, Eyecolor, Eyebrow, Eyelash, Body };
NUVO_ENUM(RoleMegaTypes, None, Head, Eyecolor, Eyebrow, Eyelash, Body);

}  // namespace nuvo
