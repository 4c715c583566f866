/*
 * Holds the rules for putting moves into the dance slots by dragging or tapping, and reports the
 * results through signals. Both drag handlers measure on screen with FindNearestSlot and scale
 * their limits by ScreenUIFactor. Moving an existing move changes the arrays and then tells the
 * views; dropping a new one only makes an offer, and the listener has to store it.
 */
#include "game/registry/DanceData.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"

namespace nuvo {

namespace {

/// In canvas units.
constexpr float kSwapRadius = 30, kStayRadius = 60, kDropRadius = 100;

// With no slot found the distance stays infinite, so it fails every "near enough" test and slot -1
// is never used as an index.
struct NearestSlot {
  int slot = -1;
  float pixels = std::numeric_limits<float>::infinity();
};

template <class Accepts>
NearestSlot FindNearestSlot(const DanceData& data, const Camera& camera, const Node& dragged, Accepts accepts) {
  const Vec3 point = camera.WorldToScreenPoint(dragged.Position());
  NearestSlot nearest;
  for (int slot = 0; slot < DanceData::kDanceSlots; ++slot) {
    const Ref<Node>& node = data.danceListItemPosArray[slot];
    if (!node || !accepts(slot)) continue;
    const float pixels = glm::distance(point, camera.WorldToScreenPoint(node->Position()));
    // On a tie the later slot wins.
    if (pixels <= nearest.pixels) nearest = {slot, pixels};
  }
  return nearest;
}

std::shared_ptr<Sprite> PictureOf(Node& node) {
  const Ref<Image> image = node.Get<Image>();
  return image ? image->sprite : nullptr;
}

}  // namespace

void DanceData::ResetDanceData() {
  listDesignStageData.clear();
  listAvailableDanceItem.clear();
  listRecordDesignStage.clear();
  listRecordDanceEffect.clear();
  danceAnimationList.clear();
  boyDanceAnimationList.clear();
  designDanceDataArray = {};
  designDanceAdvancedArray = {};
  // Lets go of the slot nodes. Until they are set again, FindNearestSlot skips every slot.
  danceListItemPosArray = {};
  curDanceListIndex = 0;
  curDanceSkillIndex = 1;
  canPlayDanceEffect = false;
  curDanceStep = DanceStep::None;
}

void DanceData::CheckChangeDanceListItemData(const Camera& camera, int slot, Node& dragged) {
  if (slot < 0 || slot >= kDanceSlots) return Log::Error("There is no dance slot {}", slot);
  const auto [other, pixels] = FindNearestSlot(*this, camera, dragged, [&](int candidate) {
    return candidate != slot && std::ranges::count(listAvailableDanceItem, candidate) > 0;
  });

  // With a factor of 2, less than 60 pixels swaps, 60 up to 120 changes nothing, and 120 or more
  // empties the slot.
  if (pixels < kSwapRadius * ScreenUIFactor) {
    std::swap(designDanceDataArray[slot], designDanceDataArray[other]);
    std::swap(designDanceAdvancedArray[slot], designDanceAdvancedArray[other]);
    // The selection follows its move: if slot 1 is selected and swaps with 3, then 3 is selected.
    if (curDanceListIndex == slot || curDanceListIndex == other)
      curDanceListIndex = curDanceListIndex == slot ? other : slot;
    // Read before the first dispatch, whose listeners may already change the dragged node's
    // picture.
    const std::shared_ptr<Sprite> draggedPicture = PictureOf(dragged);
    setDanceItemListItemDataSignal.Dispatch(slot, PictureOf(*danceListItemPosArray[other]));
    setDanceItemListItemDataSignal.Dispatch(other, draggedPicture);
  } else if (pixels >= kStayRadius * ScreenUIFactor) {
    designDanceDataArray[slot] = kNoMove;
    if (curDanceListIndex == slot) curDanceListIndex = -1;
    setDanceItemListItemDataSignal.Dispatch(slot, nullptr);
  }
}

void DanceData::CheckDanceListItemInitDis(const Camera& camera, const Node& dragged, std::shared_ptr<Sprite> picture,
                                          int move, bool advanced) {
  const auto [slot, pixels] = FindNearestSlot(*this, camera, dragged, [](int) { return true; });
  if (pixels <= kDropRadius * ScreenUIFactor)
    initDanceListItemSignal.Dispatch(slot, std::move(picture), move, advanced);
}

void DanceData::CheckDanceListItemInitDisByPress(Node& pressed, std::shared_ptr<Sprite> picture, int move,
                                                 bool advanced) {
  // Only the length of the list counts: three entries mean slots 0 to 2.
  const int usable = std::min(int(listAvailableDanceItem.size()), kDanceSlots);
  for (int slot = 0; slot < usable; ++slot) {
    if (designDanceDataArray[slot] >= 0) continue;
    // Stored before the dispatch, so that listeners already find the slot taken.
    designDanceDataArray[slot] = move;
    initDanceListItemDataSignal.Dispatch(
        {pressed, danceListItemPosArray[slot], slot, std::move(picture), move, advanced});
    return;
  }
}

}  // namespace nuvo
