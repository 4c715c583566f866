/*
 * Decides for each drag whether it moves the item or scrolls the list. OnBeginDrag lets the base
 * class take the drag, switches the grid off and notes the press point and sibling index. OnDrag
 * then asks DecideDirection until there is a direction, and from there either follows the pointer
 * or feeds the list. OnEndDrag calls Drop before ReleaseDrag, since Drop reads the state that
 * ReleaseDrag resets.
 */
#include "presentation/widgets/NVScrollDragButton.h"

#include <cmath>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScreenSpace.h"
#include "presentation/widgets/NVScrollControl.h"

namespace nuvo {

NUVO_COMPONENT(NVScrollDragButton, m_DefaultDragType, m_ScrollView, m_EnableMove, AutoBack);

void NVScrollDragButton::OnCreate() {
  NVDragButton::OnCreate();
  FindList();
}

void NVScrollDragButton::Start() {
  NVDragButton::Start();
  FindList();
}

void NVScrollDragButton::FindList() {
  if (!m_ScrollView) m_ScrollView = GetNode().GetInParents<NVScrollControl>();
}

bool NVScrollDragButton::IsInGird() const {
  const Ref<GridLayout> grid = m_ScrollView ? m_ScrollView->GridGroup() : nullptr;
  return grid && GetNode().Parent() == &grid->GetNode();
}

void NVScrollDragButton::InitStatus() {
  InDrag = false;
  CurMoveType = DragMoveType::Both;
}

bool NVScrollDragButton::EnableBack(const PointerEvent& event) const {
  return !m_ScrollView->Enable_Stay_Outside || ContainsScreenPoint(m_ScrollView->GetNode(), event.position);
}

DragMoveType NVScrollDragButton::GetMoveType(Vec2 start, Vec2 end) const {
  // An item that starts outside the grid is pulled along at once, whatever way the finger goes.
  if (Drag_Start_Outside) return m_DefaultDragType;
  const Vec2 travel = glm::abs(end - start);
  // Both sides are squared, which saves a root: a travel of (2, 0) gives 4 and stays undecided,
  // (2, 1) gives 5 and counts.
  if (glm::dot(travel, travel) <= MinOffset) return DragMoveType::Both;
  // The absolute travel keeps the angle between 0 and 90 degrees: (10, 20) gives about 63 and is
  // vertical, (10, 15) about 56 and is horizontal.
  return glm::degrees(std::atan2(travel.y, travel.x)) > MaxAngel ? DragMoveType::Vertical : DragMoveType::Horizontal;
}

void NVScrollDragButton::OnBeginDrag(const PointerEvent& event) {
  // A drag that does not get the hold gets no end either, which would leave the list's grid switched off.
  if (InDrag) return;
  NVDragButton::OnBeginDrag(event);
  // The base class refuses a drag without the hold, and InDrag is how it tells.
  if (!InDrag) return;

  if (m_ScrollView) {
    m_ScrollView->InDrag = true;
    m_ScrollView->SetGridEnable(false);
  }
  CurMoveType = DragMoveType::Both;
  // The direction is the finger's since the press, which on a slow machine may all come in the drag's first frame.
  DragStartPos = event.pressPosition;
  startSiblingIndex = GetNode().SiblingIndex();
  if (!IsInGird()) Drag_Start_Outside = true;
  // Comes after startSiblingIndex is noted, because SetAsLastSibling changes the index.
  OnlyScrolls() ? m_ScrollView->OnDragStart(event) : GetNode().SetAsLastSibling();
}

void NVScrollDragButton::OnDrag(const PointerEvent& event) {
  if (!IsFollowing()) return;
  if (OnlyScrolls()) return m_ScrollView->OnDrag(event);
  // With m_DefaultDragType at Both this holds from the first event, so the item follows without
  // any decision.
  if (CurMoveType == m_DefaultDragType) return NVDragButton::OnDrag(event);
  if (CurMoveType == DragMoveType::Both) return DecideDirection(event);
  // Undoes the move to the last place from OnBeginDrag, as the item stays in the grid while the
  // list scrolls.
  GetNode().SetSiblingIndex(startSiblingIndex);
  if (m_ScrollView) m_ScrollView->OnDrag(event);
}

void NVScrollDragButton::DecideDirection(const PointerEvent& event) {
  CurMoveType = GetMoveType(DragStartPos, event.position);
  if (CurMoveType == m_DefaultDragType) {
    if (m_ScrollView) GetNode().SetParent(&m_ScrollView->DragRoot()->GetNode());
    return OnStartDarg(event);
  }
  NVDragButton::OnButtonPress(false);
  if (m_ScrollView) m_ScrollView->OnDragStart(event);
}

void NVScrollDragButton::OnEndDrag(const PointerEvent& event) {
  if (!InDrag) return;
  if (!InMoveBack) {
    GetNode().SetSiblingIndex(startSiblingIndex);
    if (m_ScrollView) Drop(event);
  }
  ReleaseDrag();
  NVDragButton::OnButtonPress(false);
}

void NVScrollDragButton::Drop(const PointerEvent& event) {
  // An undecided move may have taken hold of the list before the item was pulled out.
  m_ScrollView->OnDragEnd(event);
  // A drag that scrolled the list did not pull the item out, so there is nothing to put back.
  if (OnlyScrolls() || (CurMoveType != DragMoveType::Both && CurMoveType != m_DefaultDragType)) return;
  // An item from outside has no slot of its own and goes to the nearest; one pulled from the grid
  // returns to the index it left.
  if (AutoBack || EnableBack(event))
    Drag_Start_Outside ? m_ScrollView->Insert(GetNode()) : m_ScrollView->Insert(GetNode(), startSiblingIndex);
  m_ScrollView->UpdateGrid();
}

void NVScrollDragButton::ReleaseDrag() {
  NVDragButton::ReleaseDrag();
  CurMoveType = DragMoveType::Both;
  Drag_Start_Outside = false;
  if (m_ScrollView) m_ScrollView->InDrag = false;
}

}  // namespace nuvo
