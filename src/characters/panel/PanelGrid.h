#pragma once

#include "engine/ui/Layout.h"

/// What the category bar and the item grid have in common.
namespace nuvo::PanelGrid {

/// Anything higher scrolls.
inline constexpr float kVisibleHeight = 700;
/// A list waits so many of its own heights below its place, and its scroll view brings it up.
inline constexpr float kHeightsBelow = -1.5f;

float HeightOfRows(const GridLayout& grid, int rows);
void SetHeight(Node& grid, float height);
void SetLocalY(Node& grid, float y);

}  // namespace nuvo::PanelGrid
