/*
 * Runs the calls bound to an event in list order, then dispatches the event on its kind's signal.
 */
#include "engine/ui/EventTrigger.h"

namespace nuvo {

void EventTrigger::Report(PointerEventKind kind, const std::vector<BoundCall>& calls, const PointerEvent& event) {
  for (const BoundCall& call : calls) call();
  On(kind).Dispatch(event);
}

NUVO_COMPONENT(EventTrigger, onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll);

}  // namespace nuvo
