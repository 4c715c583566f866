#pragma once

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// Templates, scenes, clips, configuration and texts, which the game reads as they are written, except that a
/// .jsonc becomes a .json without its comments.
void AddCopyJobs(Plan& plan);

}  // namespace nuvo::bake
