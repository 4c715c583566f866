/*
 * Keeps the items of a grid in their slots and takes dragged ones back. Insert puts an item under
 * the grid at an index, and MoveItem glides it to a slot worked out from the grid's cell size,
 * spacing and padding. UpdateGrid switches the grid off while the items glide and on again
 * afterwards unless a drag is under way, so that the layout and the tweens do not both place them.
 * Pointer events handed on by an item go straight to the ScrollView.
 */
#include "presentation/widgets/NVScrollControl.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollView.h"
#include "presentation/widgets/NVScrollDragButton.h"

namespace nuvo {
namespace {

constexpr float kGlideSeconds = 0.2f;
// Must outlast kGlideSeconds, or the grid would be switched on while items still glide.
constexpr float kSettleSeconds = 0.5f;

}  // namespace

NUVO_COMPONENT(NVScrollDragRoot);
NUVO_COMPONENT(NVScrollControl, m_DragRoot, Enable_Stay_Outside);

void NVScrollControl::OnCreate() {
  scroll_ = Get<ScrollView>();
  grid_ = GetNode().GetInChildren<GridLayout>();
}

void NVScrollControl::Start() {
  // Called for its side effect, which makes the root when none is set.
  DragRoot();
  if (!grid_) return;
  for (const auto& item : Items()) Log::Info("name = {}  index {}", item->Name(), item->GetNode().SiblingIndex());
}

void NVScrollControl::CheckContent() const {
  if (!Get<ScrollView>() || !GetNode().GetInChildren<GridLayout>(Inactive::Include))
    throw std::runtime_error("it needs a ScrollView beside it and a GridLayout below it");
}

Ref<NVScrollDragRoot> NVScrollControl::DragRoot() {
  // Made late: a template's root is created before it has its parent.
  if (!m_DragRoot) m_DragRoot = Node::Create("Dragroot", GetNode().Parent())->Add<NVScrollDragRoot>();
  return m_DragRoot;
}

bool NVScrollControl::Scrolls() const { return grid_ && scroll_ && (scroll_->horizontal || scroll_->vertical); }

std::vector<Ref<NVScrollDragButton>> NVScrollControl::Items() const {
  return grid_->GetNode().GetAllInChildren<NVScrollDragButton>();
}

void NVScrollControl::Insert(Node& item, int index) {
  if (!grid_) return;
  item.SetParent(&grid_->GetNode());
  item.SetSiblingIndex(index);
  MoveItem(item);
}

void NVScrollControl::Insert(Node& item) {
  if (!Scrolls()) return;
  const auto items = Items();
  if (items.empty()) return Insert(item, 0);
  // How far the item lies past another along the list. In a vertical list down is forward, hence
  // the minus.
  const auto lead = [&](const Ref<NVScrollDragButton>& other) {
    const Vec3 offset = item.Position() - other->Position();
    return scroll_->horizontal ? offset.x : -offset.y;
  };
  const auto nearest = std::ranges::min(items, {}, [&](const auto& other) { return std::abs(lead(other)); });
  // One is added when the item lies past its nearest neighbour: 30 beyond the item at index 2
  // gives 3, 30 before it gives 2.
  Insert(item, nearest->GetNode().SiblingIndex() + (lead(nearest) > 0));
}

void NVScrollControl::MoveItem(Node& item) {
  if (!Scrolls()) return;
  const Vec2 cell = grid_->cellSize;
  // The middle of the slot along the list: with cells of 100 and a spacing of 10, index 2 lies at
  // 50 + 110 * 2 = 270. Across the list, a horizontal one measures up from its bottom left pivot,
  // so the rect's height enters there.
  const Vec2 along = cell / 2.f + (cell + grid_->spacing) * float(item.SiblingIndex());
  const Vec2 slot = scroll_->horizontal ? Vec2(along.x, grid_->GetNode().GetRect().Size().y - cell.y / 2)
                                        : Vec2(cell.x / 2, -along.y);
  MoveLocalTo(item, Vec3(slot + Vec2(grid_->padding.left, -grid_->padding.top), 0), kGlideSeconds);
}

void NVScrollControl::UpdateGrid() {
  // An earlier run left alive would switch the grid on in the middle of this run's glides.
  moveRoutine_.Stop();
  if (Scrolls()) moveRoutine_ = Run(IUpdateGrid());
}

Routine NVScrollControl::IUpdateGrid() {
  SetGridEnable(false);
  const auto items = Items();
  // The cells and the spaces between them: a list that wants room around them has it outside the grid.
  const Vec2 span = (grid_->cellSize + grid_->spacing) * float(items.size()) - grid_->spacing;
  // Only the side along the list changes: three cells of 100 with a spacing of 10 need 110 * 3 -
  // 10 = 320. The size is set before the glides because MoveItem reads the rect's height.
  RectTransform& rect = grid_->GetNode().GetRect();
  rect.SetSize(scroll_->horizontal ? Vec2(span.x, rect.Size().y) : Vec2(rect.Size().x, span.y));
  for (const auto& item : items) MoveItem(item->GetNode());
  co_await Seconds(kSettleSeconds);
  // A drag begun during the wait has switched the grid off for itself and must keep it so.
  if (!InDrag) SetGridEnable(true);
}

void NVScrollControl::SetGridEnable(bool enable) {
  if (grid_) grid_->SetEnabled(enable);
}

void NVScrollControl::OnDragStart(const PointerEvent& event) {
  Log::Info("OnDragStart");
  if (scroll_) scroll_->OnBeginDrag(event);
}

void NVScrollControl::OnDrag(const PointerEvent& event) {
  Log::Info("OnDrag");
  if (scroll_) scroll_->OnDrag(event);
}

void NVScrollControl::OnDragEnd(const PointerEvent& event) {
  Log::Info("OnDragEnd");
  if (scroll_) scroll_->OnEndDrag(event);
}

}  // namespace nuvo
