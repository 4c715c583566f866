#include "tools/bake/Steps.h"

#include "tools/bake/copies/CopyStep.h"
#include "tools/bake/pictures/PictureStep.h"
#include "tools/bake/sounds/SoundStep.h"

namespace nuvo::bake {

std::vector<Step> Steps() {
  return {
      {"copies", AddCopyJobs},
      {"pictures", AddPictureJobs},
      {"sounds", AddSoundJobs},
  };
}

}  // namespace nuvo::bake
