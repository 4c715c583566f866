#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nuvo {

class Node;

/// What is under the pointer. Points are pixels from the bottom left.
namespace Pointers {

/// The node of the topmost graphic there that takes touches.
Ref<Node> HitTest(Vec2 point);

/// Whether the first touch, or with none the mouse, is over the interface. A touch is judged before this frame's
/// events, so one that has just closed a popup still counts.
bool IsOverInterface();
/// False when there is no such touch.
bool IsOverInterface(int fingerId);

/// On by default. Off, a finger that comes down while another is held is ignored to its end, so that one finger's
/// tool cannot be moved by another's.
void SetMultiTouch(bool on);
bool MultiTouch();

/// See SelectHandler. Null selects nothing.
void Select(Node* node);
Ref<Node> Selected();

/// Begins to send pointer events each frame. A canvas calls it.
void Start();

}  // namespace Pointers
}  // namespace nuvo
