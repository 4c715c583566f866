#include "presentation/widgets/CanvasEventListener.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

NUVO_COMPONENT(CanvasEventListener);

Ref<CanvasEventListener> CanvasEventListener::Get(Node& node) { return node.GetOrAdd<CanvasEventListener>(); }

}  // namespace nuvo
