/*
 * Registers NullRealtimeService as a component; its methods are defined in the class itself.
 */
#include "online/realtime/NullRealtimeService.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(NullRealtimeService);

}  // namespace nuvo
