#pragma once

#include "presentation/views/ViewList.h"

namespace nuvo {

/// A list with at most one selected item. The selection follows its item when others are removed, and goes with it.
class SelectableList : public ViewList {
 public:
  /// -1 for none.
  int SelectedIndex() const { return selected_ ? IndexOf(*selected_) : -1; }
  /// An index outside the list is logged and changes nothing.
  void SelectItemByIndex(int index, bool allowEventDispatch);
  virtual void ResetSelected() = 0;

 protected:
  virtual void Select(Node& object, bool allowEventDispatch) = 0;
  virtual void ReportSelected(Node& object) = 0;
  virtual void ReportUnselected(Node& object) = 0;

  Ref<Node> selected_;
};

/// Its items are Toggles, which join the ToggleGroup on its node.
class ToggleList : public SelectableList {
 public:
  void ResetSelected() override;

 protected:
  void OnItemAdded(Node& object) override;
  void OnItemRemoved(Node& object) override;

 private:
  void Select(Node& object, bool allowEventDispatch) override;
  void OnValueChanged(Node& object, bool on);
};

/// Its items are GoToggles. A click on the selected one selects it again.
class GoToggleList : public SelectableList {
 public:
  void ResetSelected() override;

 protected:
  void OnItemAdded(Node& object) override;
  void OnItemRemoved(Node& object) override;

 private:
  void Select(Node& object, bool allowEventDispatch) override;
};

/// Makes a ToggleList or a GoToggleList speak of items.
template <class Base, class TItem, class TData = std::any, class TDataId = std::string>
class SelectableListOf : public ViewListOf<TItem, TData, TDataId, Base> {
 public:
  Signal<Ref<TItem>> ToggleSelectedEvent;
  /// Only in a toggle group that allows all to be off.
  Signal<Ref<TItem>> ToggleUnSelectedEvent;

  Ref<TItem> SelectedItem() const { return this->ItemOf(this->selected_); }
  void SelectItemById(const TDataId& id, bool allowEventDispatch) {
    this->SelectItemByIndex(this->GetItemIndexById(id), allowEventDispatch);
  }

 private:
  void ReportSelected(Node& object) override { ToggleSelectedEvent.Dispatch(this->ItemOf(&object)); }
  void ReportUnselected(Node& object) override { ToggleUnSelectedEvent.Dispatch(this->ItemOf(&object)); }
};

class ToggleViewList : public SelectableListOf<ToggleList, Component> {};
class GoToggleViewList : public SelectableListOf<GoToggleList, Component> {};

/// Shows one of two nodes, and flips at a click of the Button or EventTrigger beside it.
class GoToggle : public Component {
 public:
  Ref<Node> selected, unSelected;
  /// Set by content; code uses SetOn.
  bool isOn = false;
  /// After a click.
  Signal<> ToggleEvent;

  bool IsOn() const { return isOn; }
  void SetOn(bool on);

  void OnCreate() override;
  void Start() override { SetOn(isOn); }
};

/// Shows one of its views at a time, and none at first.
class ViewToggle : public Component {
 public:
  std::vector<Ref<Node>> views;

  void OpenView(int index);
  void ToggleView(Node& view);

  void OnCreate() override;

 private:
  Ref<Node> activeView_;
};

}  // namespace nuvo
