#pragma once

#include <any>
#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/PointerEvents.h"

namespace nuvo {

/// Turns every interface event of its node into a callback for an owner to set.
class CanvasEventListener : public Component,
                            public PressHandler,
                            public ClickHandler,
                            public HoverHandler,
                            public DragHandler,
                            public DropHandler,
                            public ScrollHandler,
                            public SelectHandler {
 public:
  using VoidDelegate = std::function<void(const PointerEvent&)>;
  using BoolDelegate = std::function<void(const PointerEvent&, bool pressed)>;

  VoidDelegate onClick, onEnter, onExit, onDragStart, onDrag, onDragEnd, onDrop, onScroll;
  VoidDelegate onSelect, onUpdateSelect, onDeSelect, onMove;
  BoolDelegate onPress;
  /// For the owner.
  std::any parameter;

  /// The node's listener, which is added if it has none.
  static Ref<CanvasEventListener> Get(Node& node);

 private:
  static void Report(const auto& callback, const auto&... arguments) {
    if (callback) callback(arguments...);
  }

  void OnPointerClick(const PointerEvent& event) override { Report(onClick, event); }
  void OnPointerDown(const PointerEvent& event) override { Report(onPress, event, true); }
  void OnPointerUp(const PointerEvent& event) override { Report(onPress, event, false); }
  void OnPointerEnter(const PointerEvent& event) override { Report(onEnter, event); }
  void OnPointerExit(const PointerEvent& event) override { Report(onExit, event); }
  void OnBeginDrag(const PointerEvent& event) override { Report(onDragStart, event); }
  void OnDrag(const PointerEvent& event) override { Report(onDrag, event); }
  void OnEndDrag(const PointerEvent& event) override { Report(onDragEnd, event); }
  void OnDrop(const PointerEvent& event) override { Report(onDrop, event); }
  void OnScroll(const PointerEvent& event) override { Report(onScroll, event); }
  void OnSelect(const PointerEvent& event) override { Report(onSelect, event); }
  void OnUpdateSelected(const PointerEvent& event) override { Report(onUpdateSelect, event); }
  void OnDeselect(const PointerEvent& event) override { Report(onDeSelect, event); }
  void OnMove(const PointerEvent& event) override { Report(onMove, event); }
};

}  // namespace nuvo
