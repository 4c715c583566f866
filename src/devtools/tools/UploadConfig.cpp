/*
 * Registers UploadConfig as a component, without naming fields or methods.
 */
#include "devtools/tools/UploadConfig.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(UploadConfig);

}  // namespace nuvo
