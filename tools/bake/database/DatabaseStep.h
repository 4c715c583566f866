#pragma once

#include "tools/bake/Job.h"

namespace nuvo::bake {

/// content/database/ and the Catalogue/*.json of earlier steps -> StreamingAssets/DB/game.db.
void AddDatabaseJobs(Plan& plan);

}  // namespace nuvo::bake
