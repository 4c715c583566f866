#pragma once

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// content/wardrobe/clips/<doll>.jsonc, lists of named poses -> Clips/<doll>/<clip>.json, keys for each bone.
void AddPoseJobs(Plan& plan);

}  // namespace nuvo::bake
