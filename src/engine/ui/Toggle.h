#pragma once

#include <vector>

#include "engine/ui/Button.h"

namespace nuvo {

class Toggle;

/// Of the toggles that name it as their group, one at most is on.
class ToggleGroup : public Component {
 public:
  /// Whether the one that is on can be switched off.
  bool allowSwitchOff = false;

  Ref<Toggle> ActiveToggle() const;
  void SetAllOff();

 private:
  friend Toggle;
  Ref<Toggle> chosen_;
};

/// A tap flips it. In a group, the one that was on reports its change first.
class Toggle : public Control {
 public:
  /// To be read, and set by content; code changes it with SetOn.
  bool isOn = false;
  Ref<ToggleGroup> group;
  /// Active while it is on.
  Ref<Node> checkmark;
  std::vector<BoundCall> onValueChanged;
  Signal<bool> changed;

  void SetOn(bool on) { Set(on, true); }
  void SetOnSilently(bool on) { Set(on, false); }
  /// If it is on, the new group's other toggles go off.
  void SetGroup(ToggleGroup* newGroup);

  void OnCreate() override;

 protected:
  void OnClicked() override { SetOn(!isOn); }

 private:
  void Set(bool on, bool notify);
  void TakeOverGroup();
};

}  // namespace nuvo
