#pragma once

#include <string>
#include <vector>

#include "tools/bake/sounds/Wave.h"

namespace nuvo::bake {

/// A gliding tone or band of noise: a pop, a swish, a squeak. Times are in seconds.
struct RecipeLayer {
  std::vector<float> hz;  ///< The pitches it glides through.
  float noise = 0;        ///< 0 for a pure tone, else how narrow the noise is: 1 is a hiss, 40 almost a note.
  float at = 0;
  float seconds = 0.1f;
  float attack = 0.003f;
  bool hold = false;  ///< Stays level and ends as it began, instead of dying away.
  float gain = 1;
  float wobble = 0;  ///< Shakes of pitch a second.
  int times = 1;
  float every = 0;
  float scatter = 0;  ///< How far each of the times strays in pitch (octaves) and in time (shares of `every`).
};

struct Recipe {
  std::vector<RecipeLayer> layers;
  float loop = 0;  ///< The length of one round; a loop is made quiet, since it goes on and on.
};

/// Makes the sounds of a JSON object of recipes by clip name.
std::vector<Wave> MixRecipes(const std::string& json);

}  // namespace nuvo::bake
