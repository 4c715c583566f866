/*
 * Keeps arranged children, fitted sizes and scales up to date. Enabled layouts share one list, and
 * each pass applies all of them again for as long as one reports a change, up to a limit. Grids
 * and rows measure their children, align the block within the padding and leave it to Place to
 * move the rectangles, or to skip that when nothing differs.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Service.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"

namespace nuvo {
namespace {

/// One layout's result can be another's input; this many rounds settle any sensible nesting.
constexpr int kMostRounds = 6;

// Creating the list is also what hooks ApplyAll into the frame.
struct EnabledLayouts {
  EnabledLayouts() { Frame::Every(Phase::Layout, Layout::ApplyAll); }
  std::vector<Layout*> all;
};

// Rounds up: 7 children by 3 make (7 + 3 - 1) / 3 = 3 rows. `by` must be above 0.
int DivideUp(int count, int by) { return (count + by - 1) / by; }

}  // namespace

void Layout::ApplyAll() {
  bool changed = true;
  for (int round = 0; changed && round < kMostRounds; ++round) {
    changed = false;
    // Apply must not enable or disable a layout, since that would change the list during this
    // loop.
    for (Layout* layout : Service<EnabledLayouts>().all) changed |= layout->Apply();
  }
}

void Layout::OnEnable() {
  // Children may have been moved while this was disabled. With nothing remembered, the next Apply
  // puts them back.
  placed_.clear();
  Service<EnabledLayouts>().all.push_back(this);
}

void Layout::OnDisable() { std::erase(Service<EnabledLayouts>().all, this); }

std::vector<RectTransform*> Layout::ChildRects() const {
  std::vector<RectTransform*> rects;
  for (const auto& child : GetNode().OwnedChildren())
    if (child->IsActiveSelf() && child->RectOrNull()) rects.push_back(child->RectOrNull());
  return rects;
}

bool Layout::Place(std::vector<Placement> placements) {
  constexpr Vec2 kTopLeft{0, 1};
  // A new child can have the address of one that has just gone, but not yet its anchors.
  auto isAnchored = [&](const Placement& placement) { return placement.rect->AnchorMax() == kTopLeft; };
  if (placements == placed_ && std::ranges::all_of(placements, isAnchored)) return false;
  for (const auto& [rect, offset, size] : placements) {
    rect->SetAnchors(kTopLeft, kTopLeft);
    rect->SetSizeDelta(size);
    // Turns a top left corner with y down into the pivot's place with y up. Offset (10, 20), size
    // (100, 50) and a central pivot give (10, -70) + (50, 25) = (60, -45).
    rect->SetAnchoredPosition(Vec2(offset.x, -offset.y - size.y) + size * rect->Pivot());
  }
  placed_ = std::move(placements);
  return true;
}

Vec2 LayoutGroup::CornerFor(Vec2 size) const {
  const Vec2 spare = GetNode().GetRect().Size() - padding.Total() - size;
  // `align` counts y upwards but offsets run down, hence 1 - align.y. If the block is too large,
  // the spare room is negative and a centred block sticks out equally on both sides.
  return Vec2(padding.left, padding.top) + spare * Vec2(align.x, 1 - align.y);
}

int GridLayout::ColumnsFor(int count) const {
  if (columns > 0) return columns;
  if (rows > 0) return std::max(DivideUp(count, rows), 1);
  // The last cell needs no gap, so one spacing is added to the room: 320 units hold three cells of
  // 100 with gaps of 10, as 330 / 110 = 3. The small extra keeps rounding from losing a column
  // that just fits.
  const float room = GetNode().GetRect().Size().x - padding.Total().x + spacing.x + 0.001f;
  return std::max(int(room / std::max(cellSize.x + spacing.x, 1.f)), 1);
}

Vec2 GridLayout::ChildrenSize() const {
  const int count = int(ChildRects().size()), across = ColumnsFor(count);
  if (count == 0) return Vec2(0);
  return Vec2(std::min(across, count), DivideUp(count, across)) * (cellSize + spacing) - spacing;
}

bool GridLayout::Apply() {
  const auto rects = ChildRects();
  const int across = ColumnsFor(int(rects.size()));
  const Vec2 corner = CornerFor(ChildrenSize());
  std::vector<Placement> placements;
  for (int i = 0; i < int(rects.size()); ++i)
    placements.push_back({rects[i], corner + Vec2(i % across, i / across) * (cellSize + spacing), cellSize});
  return Place(std::move(placements));
}

Vec2 RowLayout::ChildrenSize() const {
  const int along = vertical, across = !vertical;
  Vec2 size(0);
  for (float gap = 0; const RectTransform* rect : ChildRects()) {
    // The exchange gives 0 for the first child and `spacing` for later ones, so gaps fall only
    // between children.
    size[along] += std::exchange(gap, spacing) + rect->Size()[along];
    size[across] = std::max(size[across], rect->Size()[across]);
  }
  return size;
}

bool RowLayout::Apply() {
  const int along = vertical;
  float next = CornerFor(ChildrenSize())[along];
  std::vector<Placement> placements;
  for (RectTransform* rect : ChildRects()) {
    // Each child is aligned on its own across the row. Along it, the running position replaces
    // that result.
    Vec2 offset = CornerFor(rect->Size());
    offset[along] = next;
    next += rect->Size()[along] + spacing;
    placements.push_back({rect, offset, rect->Size()});
  }
  return Place(std::move(placements));
}

bool SizeFitter::Apply() {
  const Ref<Measurable> content = Get<Measurable>();
  if (!content) return false;
  RectTransform& rect = GetNode().GetRect();
  const Vec2 before = rect.Size();
  if (width) rect.SetSize({content->PreferredWidth(), before.y});
  // The height comes after the width, because a wrapped label's height depends on it.
  if (height) rect.SetSize({rect.Size().x, content->PreferredHeight()});
  return rect.Size() != before;
}

bool FitCanvasWidth::Apply() {
  const Ref<Canvas> canvas = Canvas::Of(GetNode());
  const RectTransform* room = canvas ? canvas->GetNode().RectOrNull() : nullptr;
  if (!room || width <= 0) return false;
  // A `width` of 1280 on a canvas 1024 wide gives 0.8.
  const float scale = std::min(1.f, room->Size().x / width);
  const Vec3 before = GetNode().LocalScale();
  if (before.x == scale && before.y == scale) return false;
  GetNode().SetLocalScale({scale, scale, before.z});
  return true;
}

static void ReadJson(const Json& json, Padding& padding, const JsonOptions& options) {
  const auto sides = FromJson<Vec4>(json, options);
  padding = {sides.x, sides.y, sides.z, sides.w};
}

NUVO_COMPONENT(LayoutGroup, padding, align);
NUVO_COMPONENT(GridLayout, cellSize, spacing, columns, rows);
NUVO_COMPONENT(RowLayout, vertical, spacing);
NUVO_COMPONENT(SizeFitter, width, height);
NUVO_COMPONENT(FitCanvasWidth, width);

}  // namespace nuvo
