/*
 * Pairs each step's name with the function that lists its jobs. The name also keys the saved
 * results and must equal the step's folder under tools/bake/, because the baker looks there for
 * the code whose changes outdate the step.
 */
#include "tools/bake/Steps.h"

#include "tools/bake/copies/CopyStep.h"
#include "tools/bake/database/DatabaseStep.h"
#include "tools/bake/meshes/MeshStep.h"
#include "tools/bake/photos/PhotoStep.h"
#include "tools/bake/pictures/PictureStep.h"
#include "tools/bake/poses/PoseStep.h"
#include "tools/bake/sounds/SoundStep.h"
#include "tools/bake/wardrobe/WardrobeStep.h"

namespace nuvo::bake {

std::vector<Step> Steps() {
  return {
      {"copies", AddCopyJobs},       {"pictures", AddPictureJobs},  {"sounds", AddSoundJobs},
      {"wardrobe", AddWardrobeJobs}, {"meshes", AddMeshJobs},       {"poses", AddPoseJobs},
      {"photos", AddPhotoJobs},      {"database", AddDatabaseJobs},  // Last: it takes the others' catalogue rows.
  };
}

}  // namespace nuvo::bake
