#pragma once

#include <filesystem>
#include <vector>

#include "tools/bake/sounds/Wave.h"

namespace nuvo::bake {

/// Plays every tune of an ABC file on the General MIDI sound font. A tune's title (T:) is its clip's name. Its group
/// makes it a stereo loop: "G:music" or, quieter, "G:ambience". A loop keeps one tempo and lasts a whole number of
/// quarter notes. Throws on a wrong note.
std::vector<Wave> PlayScores(const std::filesystem::path& book);

}  // namespace nuvo::bake
