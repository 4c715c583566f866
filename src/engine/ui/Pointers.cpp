/*
 * Turns each frame's touches, wheel and arrow keys into calls on the handlers of the nodes
 * concerned. A shared Dispatcher keeps a Pointer for each followed finger, and the selected node;
 * in the pointer phase it goes through the touches, then the wheel, then the selection. A Pointer
 * first finds what it is over and then presses, drags or releases, so each step relies on targets
 * stored by the ones before. Nodes are held by Ref and tested before use, since a handler may
 * change the scene between two calls.
 */
#include "engine/ui/Pointers.h"

#include <algorithm>
#include <map>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/ScreenSpace.h"

namespace nuvo {
namespace {

/// How far, in canvas units, a tap may wander before it is a drag.
constexpr float kDragDistance = 12;

template <class Handler>
std::vector<Ref<Handler>> HandlersOn(const Node* node) {
  std::vector<Ref<Handler>> handlers;
  if (!node) return handlers;
  for (const auto& component : node->Components())
    if (auto* handler = dynamic_cast<Handler*>(component.get()); handler && component->IsEnabled())
      handlers.push_back(handler);
  return handlers;
}

/// The first node from this one up that has such a handler.
template <class Handler>
Ref<Node> Bubble(Node* node) {
  while (node && HandlersOn<Handler>(node).empty()) node = node->Parent();
  return node;
}

// Calls the handlers of this node alone; whoever wants bubbling does it beforehand. The list is
// gathered before the first call, so a handler that adds or removes components does not upset the
// loop. A null node has no handlers, so nothing is sent.
template <class Handler>
void Send(const Node* node, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (const Ref<Handler>& handler : HandlersOn<Handler>(node))
    if (handler) Guarded("a pointer event", [&] { (handler.Get()->*method)(event); });
}

// A press handler wins even from further up: with a click-only button inside a panel that hears
// presses, the panel is pressed, while Press still finds the button as `clickable`.
Ref<Node> PressedBy(Node* hit) {
  const Ref<Node> pressed = Bubble<PressHandler>(hit);
  return pressed ? pressed : Bubble<ClickHandler>(hit);
}

/// One touch, from its press to its release.
struct Pointer {
  void Follow(const Touch& touch) {
    event.position = touch.position;
    if (!touch.IsLifted()) event.delta = touch.delta;
    // A resting finger keeps what it is over, which spares a search of the whole interface each frame.
    if (touch.phase != TouchPhase::Stationary) Hover(Pointers::HitTest(touch.position));
    if (touch.phase == TouchPhase::Began) Press(touch.fingerId);
    if (touch.phase == TouchPhase::Moved) Drag();
    // A lift in another phase than Ended still releases, but neither clicks nor drops.
    if (touch.IsLifted()) Release(touch.phase == TouchPhase::Ended);
  }

  void Hover(Node* over) {
    event.over = over;
    // Kept as a bool beside `over`, so that the answer outlasts a node which a handler destroys.
    isOverInterface = over != nullptr;
    HoverOver(over);
  }

  // Compares the old and new chains from node to root. Going from A to its sibling B under P, A
  // gets the exit and B the enter, while P, being in both chains, hears nothing. Null makes the
  // new chain empty, so everything hovered is left.
  void HoverOver(Node* over) {
    std::vector<Ref<Node>> now;
    for (Node* node = over; node; node = node->Parent()) now.push_back(node);
    const auto before = std::exchange(hovered, now);
    for (const Ref<Node>& node : before)
      if (!std::ranges::count(now, node.Get(), &Ref<Node>::Get)) Send(node, &HoverHandler::OnPointerExit, event);
    for (const Ref<Node>& node : now)
      if (!std::ranges::count(before, node.Get(), &Ref<Node>::Get)) Send(node, &HoverHandler::OnPointerEnter, event);
  }

  void Press(int fingerId) {
    event.fingerId = fingerId;
    event.pressPosition = event.position;
    event.pressed = PressedBy(event.over);
    event.dragged = Bubble<DragHandler>(event.over);
    firstHit = event.over;
    clickable = Bubble<ClickHandler>(event.over);
    // Comes before the press is sent, so a node that loses the selection has heard OnDeselect by
    // then. With no select handler here or above, this clears the selection.
    Pointers::Select(Bubble<SelectHandler>(event.over));
    Send(event.pressed, &PressHandler::OnPointerDown, event);
  }

  bool HasWandered() const {
    // Measured straight from the press, in pixels: at 2 pixels to a unit, a drag takes 24.
    return glm::distance(event.position, event.pressPosition) >= kDragDistance * Screen::PixelsPerUnit();
  }

  // A drag leaves `clickable` set only if that same node takes the drag, so such a node can still
  // be clicked after one.
  bool IsClick() const {
    if (!clickable) return false;
    if (Bubble<ClickHandler>(event.over) == clickable) return true;
    // A button that shrinks or sways away from under a steady finger has been tapped all the same.
    return !HasWandered() && firstHit && firstHit->IsActive() && !ContainsScreenPoint(*firstHit, event.position);
  }

  void Drag() {
    if (!event.dragged) return;
    if (!event.dragging) {
      if (!HasWandered()) return;
      event.dragging = true;
      Send(event.dragged, &DragHandler::OnBeginDrag, event);
      if (clickable != event.dragged) clickable = nullptr;
      // Cleared as it is sent, so that Release does not send a second OnPointerUp.
      if (event.pressed != event.dragged) Send(std::exchange(event.pressed, {}), &PressHandler::OnPointerUp, event);
    }
    Send(event.dragged, &DragHandler::OnDrag, event);
  }

  // The release goes out first, then a click or else a drop, then the drag's end, then the exits.
  // A click rules out the drop, even after a drag.
  void Release(bool lifted) {
    Send(event.pressed, &PressHandler::OnPointerUp, event);
    if (lifted && IsClick()) {
      Send(clickable, &ClickHandler::OnPointerClick, event);
    } else if (lifted && event.dragging) {
      Send(Bubble<DropHandler>(event.over), &DropHandler::OnDrop, event);
    }
    if (event.dragging) Send(event.dragged, &DragHandler::OnEndDrag, event);
    HoverOver(nullptr);
  }

  PointerEvent event;
  Ref<Node> firstHit, clickable;
  std::vector<Ref<Node>> hovered;
  bool isOverInterface = false;
};

// The frame callback captures `this`, so the object has to stay where it is for as long as frames
// run.
struct Dispatcher {
  Dispatcher() {
    Frame::Every(Phase::Pointer, [this] {
      FollowTouches();
      FollowWheel();
      UpdateSelected();
    });
  }

  void FollowTouches() {
    const auto touches = Input::Touches();
    // A lifted touch keeps its Pointer until it leaves the list, so IsOverInterface still answers
    // in the frame of its release. A new press under a used id gets a fresh Pointer, without the
    // old drag or targets.
    std::erase_if(pointers, [&](const auto& entry) {
      const auto touch = std::ranges::find(touches, entry.first, &Touch::fingerId);
      return touch == touches.end() || touch->phase == TouchPhase::Began;
    });
    for (const Touch& touch : touches) {
      const bool isNew = !pointers.contains(touch.fingerId);
      // While finger 1 is held, finger 2 is skipped as it begins and gets no Pointer. Once 1 has
      // gone, 2 is still new but no longer Began, so it stays ignored.
      if (!multiTouch && isNew && (touch.phase != TouchPhase::Began || !pointers.empty())) continue;
      pointers[touch.fingerId].Follow(touch);
    }
  }

  static void FollowWheel() {
    if (Input::Wheel() == 0) return;
    PointerEvent event{.position = Input::PointerPosition(), .wheel = Input::Wheel()};
    event.over = Pointers::HitTest(event.position);
    Send(Bubble<ScrollHandler>(event.over), &ScrollHandler::OnScroll, event);
  }

  void UpdateSelected() const {
    if (!selected) return;
    if (!selected->IsActive()) return Pointers::Select(nullptr);
    Send(selected, &SelectHandler::OnUpdateSelected, {});
    // Opposite arrows in one frame cancel out, as 1 - 1 is 0. `selected` is read again below,
    // since the update may have changed it.
    const Vec2 arrow(Input::KeyPressed(Key::Right) - Input::KeyPressed(Key::Left),
                     Input::KeyPressed(Key::Up) - Input::KeyPressed(Key::Down));
    if (arrow != Vec2(0)) Send(selected, &SelectHandler::OnMove, {.delta = arrow});
  }

  std::map<int, Pointer> pointers;
  Ref<Node> selected;
  bool multiTouch = true;
};

}  // namespace

namespace Pointers {

bool IsOverInterface() {
  const auto touches = Input::Touches();
  return touches.empty() ? HitTest(Input::PointerPosition()) != nullptr : IsOverInterface(touches.front().fingerId);
}

// Reads what the last Hover stored, without a new search. An ignored finger has no Pointer and so
// counts as not over.
bool IsOverInterface(int fingerId) {
  const auto& pointers = Service<Dispatcher>().pointers;
  const auto found = pointers.find(fingerId);
  return found != pointers.end() && found->second.isOverInterface;
}

// The new selection is stored before either call, so a handler that asks for Selected() already
// gets it. Choosing the same node again sends nothing. Both events are blank, without a position.
void Select(Node* node) {
  const Ref<Node> chosen = node;
  const Ref<Node> earlier = std::exchange(Service<Dispatcher>().selected, chosen);
  if (earlier == chosen) return;
  Send(earlier, &SelectHandler::OnDeselect, {});
  Send(chosen, &SelectHandler::OnSelect, {});
}

Ref<Node> Selected() { return Service<Dispatcher>().selected; }

void SetMultiTouch(bool on) { Service<Dispatcher>().multiTouch = on; }
bool MultiTouch() { return Service<Dispatcher>().multiTouch; }

void Start() { Service<Dispatcher>(); }

}  // namespace Pointers
}  // namespace nuvo
