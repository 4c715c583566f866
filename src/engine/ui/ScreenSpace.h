#pragma once

#include <optional>

#include "engine/core/Math.h"

/// Between screen pixels, from the bottom left, and nodes, as their canvas shows them.
namespace nuvo {

class Node;
struct Viewpoint;

/// The box on the screen around a node's rectangle; nothing for a node with no rectangle or on no canvas.
std::optional<Rect> ScreenRectOf(const Node& node);
/// The part of that box which the clips around the node and the screen's edges leave; it may be empty.
std::optional<Rect> VisibleScreenRectOf(const Node& node);
/// The point of the node's own plane that shows at a pixel; nothing on no canvas, or if the plane is seen edge-on.
std::optional<Vec2> ScreenToLocal(const Node& node, Vec2 point);
std::optional<Vec2> ScreenToLocal(const Node& node, const Viewpoint& view, Vec2 point);
bool ContainsScreenPoint(const Node& node, Vec2 point);

}  // namespace nuvo
