/*
 * Runs the age wheel, from building its items to storing the answer. Taps, arrows, wheel notches
 * and the end of a drag put the roller at a height through GlideFrom; Update then brings it back
 * to 0 and moves the items by the same distance, so whatever was at that height ends in the
 * centre. A drag in progress moves the items directly, with the glide stopped. Update also picks
 * the age at the centre and uncovers OK, and Answer saves the age before it closes the popup.
 */
#include "publishing/age/GameAgeGateManagerView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Service.h"
#include "engine/core/Time.h"
#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Template.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScreenSpace.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/widgets/NVButton.h"
#include "publishing/age/GameAgeGateDragView.h"
#include "publishing/age/NuvoGcGpgsService.h"
#include "publishing/sdk/BRPPrivacySettings.h"

namespace nuvo {

NUVO_COMPONENT(GameAgeGateDragView, enableClick);
NUVO_COMPONENT(GameAgeGateManagerView, minAge, maxAge, scaleParent, scrollRect, itemTemplate, itemSizeY, dragRolerTrans,
               disableOkButton, imageBgUI, fromColor, toColor, m_SkipButton, clickScrollSpeed, dragScrollSpeed,
               dragFactor);

namespace {

// The skipped age lies below the limit of NuvoGcGpgsService, so skipping does not lead to a
// sign-in.
constexpr int kNoAge = -1, kSkippedAge = 11, kOldestAge = 80;
constexpr float kScaleSeconds = 0.4f, kRestDistance = 0.05f;

float YOf(const Node& node) { return node.LocalPosition().y; }

}  // namespace

void GameAgeGateDragView::OnPointerClick(const PointerEvent& event) {
  if (enableClick && !event.dragging) onClickSignal.Dispatch(GetNode());
}

void GameAgeGateManagerView::OnRegister() {
  if (!scaleParent) scaleParent = GetNode();
  scaleParent->SetLocalScale(Vec3(0));
  InitAgeItems();
  ListenToDrags(*imageBgUI);
}

float GameAgeGateManagerView::Show() {
  ScaleTo(scaleParent, Vec3(1), kScaleSeconds, Ease::OutBack).Unscaled();
  return kScaleSeconds;
}

void GameAgeGateManagerView::InitAgeItems() {
  for (int age = minAge; age <= std::min(maxAge, kOldestAge); ++age) {
    // "--" goes in just before age 1, so with minAge 1 it is the first item and starts at the
    // centre.
    if (age == 1) AddItem(kNoAge);
    AddItem(age);
  }
  dragRolerTrans->SetLocalPosition(Vec3(0));
  // A move by 0 still wraps the far end of the column round to above the centre, and gives the
  // labels their first size and colour.
  MoveItems(0);
  disableOkButton->SetActive(true);
}

void GameAgeGateManagerView::AddItem(int age) {
  const Ref<Node> node = itemTemplate->Instantiate(scrollRect);
  node->name = fmt::format("{}_{}", itemTemplate->Name(), std::max(age, 0));
  node->GetRect().SetSize({node->GetRect().Size().x, itemSizeY});
  // The count of items so far is the new item's row, so this must run before the item joins
  // items_.
  node->SetLocalPosition({0, -itemSizeY * float(items_.size()), 0});
  node->GetInChildren<Label>()->SetText(age == kNoAge ? "--" : age == kOldestAge ? "80+" : std::to_string(age));

  GameAgeGateDragView& item = *items_.emplace_back(node->Get<GameAgeGateDragView>());
  item.targetAge = age;
  item.onClickSignal.Listen(this, [this](Ref<Node> tapped) { GlideFrom(YOf(*tapped), clickScrollSpeed); });
  ListenToDrags(item);
}

void GameAgeGateManagerView::ListenToDrags(GameAgeGateDragView& view) {
  view.onBeginDragSignal.Listen(this, [this](const PointerEvent& event) {
    glideRate_ = 0;
    // From the press: a drag is first seen some way off, and after a long frame far off.
    lastPointer_ = event.pressPosition;
  });
  view.onDragSignal.Listen(this, [this](const PointerEvent& event) {
    // The exchange stores the new position even if a conversion fails, so the next event measures
    // from here. Both points are converted to the items' own space, because MoveItems expects that
    // unit.
    const auto from = ScreenToLocal(*scrollRect, std::exchange(lastPointer_, event.position));
    if (const auto to = ScreenToLocal(*scrollRect, event.position); from && to) MoveItems(to->y - from->y);
  });
  view.onEndDragSignal.Listen(this, [this](const PointerEvent& event) {
    // Carries the flick on: with a dragFactor of 10, a last movement of 12 upwards looks at -120,
    // two rows of 60 below the centre, and that item glides up. Choosing an item lets the wheel
    // come to rest on a row.
    GlideFrom(YOf(ItemNearest(-event.delta.y * dragFactor).GetNode()), dragScrollSpeed);
  });
}

void GameAgeGateManagerView::OnScroll(const PointerEvent& event) {
  // A touchpad sends a notch in many small pieces.
  notches_ += event.wheel;
  const float steps = std::round(notches_);
  if (steps == 0) return;
  // Keeps the remainder: pieces of 0.3 and 0.3 make 0.6, which rounds to one step and leaves -0.4
  // to be made up.
  notches_ -= steps;
  // Counts from the roller, not from the centre, so a notch during a glide adds to the way still
  // to go.
  GlideFrom(YOf(ItemNearest(YOf(*dragRolerTrans) + steps * itemSizeY).GetNode()), clickScrollSpeed);
}

void GameAgeGateManagerView::OnButtonClick(NVButton& button) {
  const GameButtonID id = button.ButtonID();
  // The cover is also checked here, so "--" cannot be given as an answer.
  if (id == GameButtonID::AgeGate_OK && !disableOkButton->IsActiveSelf()) Answer(curAge_);
  if (id == GameButtonID::AgeGate_Skip) Answer(kSkippedAge);
  if (id == GameButtonID::AgeGate_Up) GlideFrom(YOf(*dragRolerTrans) + itemSizeY, clickScrollSpeed);
  if (id == GameButtonID::AgeGate_Down) GlideFrom(YOf(*dragRolerTrans) - itemSizeY, clickScrollSpeed);
}

void GameAgeGateManagerView::Answer(int age) {
  // A second tap while the popup shrinks away must not change the answer.
  if (std::exchange(answered_, true)) return;
  Service<BRPPrivacySettings>().SetAge(age);
  // Must be stored before the popup closes, since the service reads the saved age once closing is
  // complete.
  NuvoGcGpgsService::Instance().SetAgeGateAge(age, false);
  ScaleTo(scaleParent, Vec3(0), kScaleSeconds, Ease::InBack).Unscaled().OnComplete([this] {
    Get<AppModalView>()->Close();
  });
}

void GameAgeGateManagerView::GlideFrom(float rollerY, float rate) {
  dragRolerTrans->SetLocalPosition({0, rollerY, 0});
  glideRate_ = rate;
}

void GameAgeGateManagerView::Update() {
  if (glideRate_ == 0) return;
  const float from = YOf(*dragRolerTrans);
  // The share of the way that a frame of 1/60 s glides, compounded over this frame's length: a long frame glides as
  // far as the short ones it stands for, never past the middle.
  const double perFrame = std::min(1.0, double(glideRate_) * Engine::kFrameSeconds);
  // At rate 15 a 1/60 s frame covers a quarter of the way: 60 goes to 45, then 33.75. One frame of
  // 1/30 s covers 1 - 0.75² = 0.4375 and reaches 33.75 at once.
  float to = Lerp(from, 0.f, float(1 - std::pow(1 - perFrame, Time::Delta() / Engine::kFrameSeconds)));
  // The glide only ever nears 0, so the last bit is jumped; the items get that same distance and
  // stay in line with the roller.
  if (std::abs(to) < kRestDistance) to = glideRate_ = 0;
  dragRolerTrans->SetLocalPosition({0, to, 0});
  MoveItems(to - from);
  curAge_ = ItemNearest(0).targetAge;
  disableOkButton->SetActive(curAge_ < 0);
}

void GameAgeGateManagerView::MoveItems(float distance) {
  const float count = float(items_.size());
  const float limitPosY = itemSizeY * (count + 2) / 2, totalLengthY = itemSizeY * count + 1;
  for (const Ref<GameAgeGateDragView>& item : items_) {
    Node& node = item->GetNode();
    float y = YOf(node) + distance;
    // With 81 items of 60 the limit is 2490 and the loop 4861: an item at -4800 moves to 61, just
    // above the centre. One call takes off a single loop at most.
    if (std::abs(y) > limitPosY) y -= std::copysign(totalLengthY, y);
    node.SetLocalPosition({0, y, 0});

    // 0 at the centre and 1 from one row away: the scale is 1.2 at the centre, 1.1 half a row off
    // and 1 beyond.
    const float away = Clamp01(std::abs(y) / itemSizeY);
    Label& label = *node.GetInChildren<Label>();
    label.GetNode().SetLocalScale(Vec3(1.2f - 0.2f * away));
    label.color = Lerp(toColor, fromColor, away);
  }
}

const GameAgeGateDragView& GameAgeGateManagerView::ItemNearest(float y) const {
  // Without this check min_element would return the end, which must not be dereferenced.
  if (items_.empty()) throw std::logic_error("the age wheel has no items");
  return **std::ranges::min_element(items_, {}, [&](const auto& item) { return std::abs(YOf(item->GetNode()) - y); });
}

}  // namespace nuvo
