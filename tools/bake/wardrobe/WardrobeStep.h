#pragma once

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// content/wardrobe/items/*.jsonc -> each item's bundles and Catalogue/<file>.json; the figure -> the dolls' templates.
void AddWardrobeJobs(Plan& plan);

}  // namespace nuvo::bake
