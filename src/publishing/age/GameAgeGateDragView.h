#pragma once

#include "engine/flow/Signal.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

/// Passes on the touches of one item of the age wheel, or of the wheel's background.
class GameAgeGateDragView : public GameView, public ClickHandler, public DragHandler {
 public:
  bool enableClick = true;
  /// -1 for "--".
  int targetAge = 0;

  Signal<Ref<Node>> onClickSignal;
  Signal<PointerEvent> onBeginDragSignal, onDragSignal, onEndDragSignal;

  /// The click that ends a drag is no tap.
  void OnPointerClick(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override { onBeginDragSignal.Dispatch(event); }
  void OnDrag(const PointerEvent& event) override { onDragSignal.Dispatch(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDragSignal.Dispatch(event); }
};

}  // namespace nuvo
