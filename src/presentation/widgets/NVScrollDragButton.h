#pragma once

#include "presentation/widgets/NVDragButton.h"

namespace nuvo {

class NVScrollControl;

/// As a drag's direction, Both means that it is not decided yet.
enum class DragMoveType { Both, Horizontal, Vertical };
NUVO_ENUM(DragMoveType, Both, Horizontal, Vertical);

/// An item in the grid of an NVScrollControl. The direction in which a drag starts decides whether it pulls the item
/// out or scrolls the list.
class NVScrollDragButton : public NVDragButton {
 public:
  /// The squared distance in pixels that a drag must exceed to have a direction.
  static constexpr float MinOffset = 4;
  /// Degrees from the horizontal above which a drag is vertical.
  static constexpr float MaxAngel = 60;

  /// The direction that pulls the item out; with Both, any drag moves it.
  DragMoveType m_DefaultDragType = DragMoveType::Both;
  /// Found among the parents unless it is set.
  Ref<NVScrollControl> m_ScrollView;
  /// Without it every drag scrolls the list.
  bool m_EnableMove = true;
  /// Goes back into the grid wherever it is dropped.
  bool AutoBack = false;

  // The drag under way.
  DragMoveType CurMoveType = DragMoveType::Both;
  Vec2 DragStartPos{0};
  int startSiblingIndex = 0;
  bool Drag_Start_Outside = false;

  bool IsInGird() const;
  void InitStatus();
  /// Whether a drop there puts the item back into the list.
  bool EnableBack(const PointerEvent& event) const;
  DragMoveType GetMoveType(Vec2 start, Vec2 end) const;

  void OnCreate() override;
  void Start() override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 protected:
  /// A drag has just pulled the item out of the list.
  virtual void OnStartDarg(const PointerEvent& event) {}
  void ReleaseDrag() override;

 private:
  void FindList();
  bool OnlyScrolls() const { return !m_EnableMove && m_ScrollView; }
  void DecideDirection(const PointerEvent& event);
  void Drop(const PointerEvent& event);
};

}  // namespace nuvo
