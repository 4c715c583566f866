#pragma once

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// Turns every SVG under content/art into sprites: a PNG and a .sprite file each. See docs/content.md.
void AddPictureJobs(Plan& plan);

}  // namespace nuvo::bake
