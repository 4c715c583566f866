/*
 * Keeps at most one toggle of a group on. The group remembers the toggle chosen last, and
 * ActiveToggle accepts it only while it is on and still names this group, so one that has left
 * needs no sign-off.
 */
#include "engine/ui/Toggle.h"

namespace nuvo {

Ref<Toggle> ToggleGroup::ActiveToggle() const {
  return chosen_ && chosen_->isOn && chosen_->group == this ? chosen_ : nullptr;
}

// chosen_ is emptied first: Set would otherwise find the toggle active and, without
// allowSwitchOff, keep it on.
void ToggleGroup::SetAllOff() {
  const Ref<Toggle> active = ActiveToggle();
  chosen_ = nullptr;
  if (active) active->SetOn(false);
}

void Toggle::OnCreate() {
  if (checkmark) checkmark->SetActive(isOn);
  TakeOverGroup();
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
  group = newGroup;
  TakeOverGroup();
}

void Toggle::Set(bool on, bool notify) {
  if (on == isOn) return;
  // The last one on stays on, but still says so: a second tap on it is a choice too.
  isOn = on || (group && !group->allowSwitchOff && group->ActiveToggle() == this);
  if (checkmark) checkmark->SetActive(isOn);
  TakeOverGroup();
  if (!notify) return;
  for (const BoundCall& call : onValueChanged) call(isOn);
  changed.Dispatch(isOn);
}

// chosen_ moves on before the earlier toggle is told to go off, or Set could refuse.
void Toggle::TakeOverGroup() {
  if (!isOn || !group) return;
  const Ref<Toggle> earlier = group->ActiveToggle();
  group->chosen_ = this;
  if (earlier && earlier != this) earlier->SetOn(false);
}

NUVO_COMPONENT(ToggleGroup, allowSwitchOff);
NUVO_COMPONENT(Toggle, isOn, group, checkmark, onValueChanged);

}  // namespace nuvo
