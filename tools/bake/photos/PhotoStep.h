#pragma once

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// Renders the icon of each item that has a "photo" from its baked bundles.
void AddPhotoJobs(Plan& plan);

}  // namespace nuvo::bake
