#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

/// A component hears the pointer by deriving from these handlers. An event goes to the topmost graphic that takes
/// touches, bubbles up to the first node with an enabled handler of its kind, and reaches every such handler there.
///
/// The order is press, drag begin, drags, release, click, drag end. What was pressed keeps the pointer even if it is
/// moved, hidden or covered. When another node, such as a list around it, takes the drag, it is released unclicked.
namespace nuvo {

class Node;

/// Positions are pixels from the bottom left; see ScreenToLocal in ScreenSpace.h.
struct PointerEvent {
  int fingerId = 0;
  Vec2 position{0}, pressPosition{0};
  /// In the last frame; at the release, in the one before.
  Vec2 delta{0};
  /// Notches, away from the player.
  float wheel = 0;
  bool dragging = false;
  /// The graphic under the pointer, the node that got the press and the one that gets the drag.
  Ref<Node> over, pressed, dragged;
};

struct PressHandler {
  virtual ~PressHandler() = default;
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}
};

/// Pressed and released on the same node.
struct ClickHandler {
  virtual ~ClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// A handler that answers touches only at times, as a building of the map does once the map has settled. Touches reach
/// it either way; this says whether one would do anything now, for a tool that may tap only what a player could.
struct TouchGate {
  virtual ~TouchGate() = default;
  virtual bool TakesTouch() const = 0;
};

struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

/// A drag ended over this node.
struct DropHandler {
  virtual ~DropHandler() = default;
  virtual void OnDrop(const PointerEvent& event) = 0;
};

/// A touch came onto this node or one below it, or left it, also by beginning and ending. These do not stop bubbling.
struct HoverHandler {
  virtual ~HoverHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& event) {}
  virtual void OnPointerExit(const PointerEvent& event) {}
};

struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(const PointerEvent& event) = 0;
};

/// A press selects the node until the next press elsewhere.
struct SelectHandler {
  virtual ~SelectHandler() = default;
  virtual void OnSelect(const PointerEvent& event) {}
  virtual void OnDeselect(const PointerEvent& event) {}
  /// Every frame while it is selected.
  virtual void OnUpdateSelected(const PointerEvent& event) {}
  /// An arrow key was pressed while it is selected; `delta` is the direction.
  virtual void OnMove(const PointerEvent& event) {}
};

}  // namespace nuvo
