#include "presentation/views/ToggleViewLists.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Toggle.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {
namespace {

constexpr std::string_view kLog = "ToggleViewList";

void SwitchGoToggle(const Node* object, bool on) {
  if (const Ref<GoToggle> toggle = object ? object->Get<GoToggle>() : nullptr) toggle->SetOn(on);
}

}  // namespace

NUVO_COMPONENT(ToggleViewList);
NUVO_COMPONENT(GoToggleViewList);
NUVO_COMPONENT(GoToggle, selected, unSelected, isOn);
NUVO_COMPONENT(ViewToggle, views, OpenView);

void SelectableList::SelectItemByIndex(int index, bool allowEventDispatch) {
  const Ref<Node> object = ObjectAt(index);
  object ? Select(*object, allowEventDispatch) : CoreLogger::LogError(kLog, "{} has no item {}", Name(), index);
}

void ToggleList::OnItemAdded(Node& object) {
  const Ref<Toggle> toggle = object.Get<Toggle>();
  if (!toggle) return CoreLogger::LogError(kLog, "ImplementToggle missing Toggle component");
  toggle->SetOn(false);
  toggle->SetGroup(GetNode().GetOrAdd<ToggleGroup>());
  toggle->changed.Listen(this, [this, &object](bool on) { OnValueChanged(object, on); });
}

void ToggleList::OnItemRemoved(Node& object) {
  if (selected_ == &object) selected_ = nullptr;
  if (const Ref<Toggle> toggle = object.Get<Toggle>()) toggle->changed.Unlisten(this);
}

void ToggleList::OnValueChanged(Node& object, bool on) {
  if (on) {
    selected_ = object;
    ReportSelected(object);
  } else if (selected_ == &object && Get<ToggleGroup>()->allowSwitchOff) {
    selected_ = nullptr;
    ReportUnselected(object);
  }
}

void ToggleList::Select(Node& object, bool allowEventDispatch) {
  if (const Ref<Toggle> toggle = object.Get<Toggle>())
    allowEventDispatch ? toggle->SetOn(true) : toggle->SetOnSilently(true);
  if (!allowEventDispatch) selected_ = object;
}

void ToggleList::ResetSelected() {
  selected_ = nullptr;
  if (const Ref<ToggleGroup> group = Get<ToggleGroup>()) group->SetAllOff();
}

void GoToggleList::OnItemAdded(Node& object) {
  const Ref<GoToggle> toggle = object.Get<GoToggle>();
  if (!toggle) return CoreLogger::LogError(kLog, "{} has no GoToggle", object.name);
  toggle->ToggleEvent.Listen(this, [this, &object] { Select(object, true); });
}

void GoToggleList::OnItemRemoved(Node& object) {
  if (selected_ == &object) selected_ = nullptr;
  if (const Ref<GoToggle> toggle = object.Get<GoToggle>()) toggle->ToggleEvent.Unlisten(this);
}

void GoToggleList::Select(Node& object, bool allowEventDispatch) {
  SwitchGoToggle(std::exchange(selected_, object), false);
  SwitchGoToggle(&object, true);
  if (allowEventDispatch) ReportSelected(object);
}

void GoToggleList::ResetSelected() {
  selected_ = nullptr;
  for (const Ref<Node>& object : objectList) SwitchGoToggle(object, false);
}

void GoToggle::OnCreate() {
  const auto flip = [this] {
    SetOn(!isOn);
    ToggleEvent.Dispatch();
  };
  if (const Ref<Button> button = Get<Button>()) {
    button->clicked.Listen(this, flip);
  } else if (const Ref<EventTrigger> trigger = Get<EventTrigger>()) {
    trigger->On(PointerEventKind::Click).Listen(this, flip);
  }
}

void GoToggle::SetOn(bool on) {
  isOn = on;
  if (selected) selected->SetActive(on);
  if (unSelected) unSelected->SetActive(!on);
}

void ViewToggle::OnCreate() {
  for (const Ref<Node>& view : views)
    if (view) view->SetActive(false);
}

void ViewToggle::OpenView(int index) {
  if (index >= 0 && index < std::ssize(views) && views[index]) return ToggleView(*views[index]);
  CoreLogger::LogError(kLog, "{} has no view {}", Name(), index);
}

void ViewToggle::ToggleView(Node& view) {
  if (activeView_) activeView_->SetActive(false);
  activeView_ = view;
  view.SetActive(true);
}

}  // namespace nuvo
