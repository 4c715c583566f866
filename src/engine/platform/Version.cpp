/*
 * Returns NUVO_VERSION, a macro that the build has to supply.
 */
#include "engine/platform/Version.h"

namespace nuvo {

std::string_view Version() { return NUVO_VERSION; }

}  // namespace nuvo
