#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Node.h"

// What a player can see of the game. A target is the end of an active node's path, in which "#2" stands for a third
// child, or "x,y" as fractions of the screen from its top left.
namespace nuvo::play {

/// The first such node in pre-order; empty when there is none.
Ref<Node> FindNode(std::string_view target);
/// The target's middle in screen pixels. Throws std::runtime_error when there is no such node or no camera shows it.
Vec2 PointOf(std::string_view target);
/// A point at which a touch reaches the target. Throws as well when something else would get it.
Vec2 PointToTouch(std::string_view target);
/// Whether PointToTouch would find such a point now, and the node's handler would answer a touch there (TouchGate).
bool CanTouch(std::string_view target);
/// A point on each thing that answers to touches.
std::vector<Vec2> TouchablePoints();

/// Whether the text is part of what an active label shows.
bool ShowsText(std::string_view text);
/// One indented line for each active node, with its rectangle in pixels from the top left, and its text.
std::string DescribeTree();

}  // namespace nuvo::play
