#include "kernel/facade/LocalNotifications.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(EngineNotifications);

}  // namespace nuvo
