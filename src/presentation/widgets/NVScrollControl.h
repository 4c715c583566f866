#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvents.h"

namespace nuvo {

class GridLayout;
class NVScrollDragButton;
class ScrollView;

/// Marks the node that holds the items pulled out of a list.
class NVScrollDragRoot : public Component {};

/// Beside a ScrollView with a GridLayout below it: a list of NVScrollDragButton items that takes them back and closes
/// its gaps. The grid's pivot is its bottom left corner in a horizontal list, its top left in a vertical one.
class NVScrollControl : public Component {
 public:
  /// Unless it is set, a node "Dragroot" is made beside the list.
  Ref<NVScrollDragRoot> m_DragRoot;
  /// An item that is dropped outside the list may stay there.
  bool Enable_Stay_Outside = true;
  bool InDrag = false;

  Ref<NVScrollDragRoot> DragRoot();
  Ref<GridLayout> GridGroup() const { return grid_; }

  void Insert(Node& item, int index);
  /// At the slot nearest to where the item is.
  void Insert(Node& item);
  /// Glides an item of the grid to the slot of its sibling index.
  void MoveItem(Node& item);
  /// Fits the grid to its items and glides each to its slot.
  void UpdateGrid();
  void SetGridEnable(bool enable);

  /// An item hands these on to scroll the list.
  void OnDragStart(const PointerEvent& event);
  void OnDrag(const PointerEvent& event);
  void OnDragEnd(const PointerEvent& event);

  void OnCreate() override;
  void Start() override;
  void CheckContent() const override;

 private:
  bool Scrolls() const;
  std::vector<Ref<NVScrollDragButton>> Items() const;
  Routine IUpdateGrid();

  Ref<ScrollView> scroll_;
  Ref<GridLayout> grid_;
  RoutineHandle moveRoutine_;
};

}  // namespace nuvo
