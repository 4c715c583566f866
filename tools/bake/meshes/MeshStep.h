#pragma once

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// content/meshes/PATH.jsonc -> PATH.glb: small shapes for scenes, described by a few numbers.
void AddMeshJobs(Plan& plan);

}  // namespace nuvo::bake
