/*
 * Measures the rows of a grid and sets its height or local y alone.
 */
#include "characters/panel/PanelGrid.h"

#include "engine/scene/Node.h"

namespace nuvo {

float PanelGrid::HeightOfRows(const GridLayout& grid, int rows) {
  // Spacing counts only between rows: 3 rows of 100 spaced by 10 make 320.
  return grid.cellSize.y * rows + grid.spacing.y * (rows - 1);
}

void PanelGrid::SetHeight(Node& grid, float height) { grid.GetRect().SetSize({grid.GetRect().Size().x, height}); }

void PanelGrid::SetLocalY(Node& grid, float y) {
  grid.SetLocalPosition({grid.LocalPosition().x, y, grid.LocalPosition().z});
}

}  // namespace nuvo
