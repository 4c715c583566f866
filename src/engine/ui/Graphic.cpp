/*
 * Fetches the node's rectangle when a graphic is created, and registers the components for
 * content.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

void Graphic::OnCreate() { GetNode().GetRect(); }

NUVO_COMPONENT(Graphic, color, takesTouches);
NUVO_COMPONENT(CanvasGroup, alpha, interactable, takesTouches);
NUVO_COMPONENT(RectClip);

}  // namespace nuvo
