#pragma once

#include <string>
#include <vector>

#include "tools/bake/sounds/Wave.h"

namespace nuvo::bake {

/// Sings the wordless chirps of a .voice file:
///
///     singer 330 1.25             the home pitch in Hz, and how much smaller than a grown-up's the mouth is
///     2.01  ta:3:10 da:10>12:32   a clip's name, then syllable:pitch:length ...
///
/// A syllable ends in a vowel (a e i o u) or is hummed (m); "-:6" is a rest. The pitch glides through semitones above
/// the home pitch, and the length is in hundredths of a second. Lines that begin with # are comments.
std::vector<Wave> SingChirps(const std::string& text);

}  // namespace nuvo::bake
