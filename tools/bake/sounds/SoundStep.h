#pragma once

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// Scores (.abc), recipes (.jsonc) and chirps (.voice). Each file holds many sounds, baked to Sounds/<name>.ogg.
void AddSoundJobs(Plan& plan);

}  // namespace nuvo::bake
