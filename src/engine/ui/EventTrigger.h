/*
 * Each pointer handler passes its event, its kind and the matching list of bound calls to one
 * common step, which runs the calls and then dispatches the signal. Calls bound in content and
 * listeners added in code can therefore be used side by side on one node.
 */
#pragma once

#include <map>
#include <vector>

#include "engine/flow/Signal.h"
#include "engine/scene/BoundCall.h"
#include "engine/ui/PointerEvents.h"

namespace nuvo {

enum class PointerEventKind { Enter, Exit, Down, Up, Click, BeginDrag, Drag, EndDrag, Drop, Scroll };

/// Turns pointer events into signals and into calls bound in content. It stops all of them from bubbling, drags too.
class EventTrigger : public Component,
                     public HoverHandler,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler,
                     public DropHandler,
                     public ScrollHandler {
 public:
  std::vector<BoundCall> onEnter, onExit, onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag, onDrop, onScroll;

  // The map creates the signal on the first request for its kind. Adding further kinds does not
  // move it, so the reference stays good as long as the component lives.
  Signal<PointerEvent>& On(PointerEventKind kind) { return signals_[kind]; }

 private:
  using enum PointerEventKind;

  void OnPointerEnter(const PointerEvent& event) override { Report(Enter, onEnter, event); }
  void OnPointerExit(const PointerEvent& event) override { Report(Exit, onExit, event); }
  void OnPointerDown(const PointerEvent& event) override { Report(Down, onDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Report(Up, onUp, event); }
  void OnPointerClick(const PointerEvent& event) override { Report(Click, onClick, event); }
  void OnBeginDrag(const PointerEvent& event) override { Report(BeginDrag, onBeginDrag, event); }
  void OnDrag(const PointerEvent& event) override { Report(Drag, onDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Report(EndDrag, onEndDrag, event); }
  void OnDrop(const PointerEvent& event) override { Report(Drop, onDrop, event); }
  void OnScroll(const PointerEvent& event) override { Report(Scroll, onScroll, event); }
  // The caller must pass the list that belongs to `kind`, as nothing here ties the two together.
  void Report(PointerEventKind kind, const std::vector<BoundCall>& calls, const PointerEvent& event);

  std::map<PointerEventKind, Signal<PointerEvent>> signals_;
};

}  // namespace nuvo
