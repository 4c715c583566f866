#pragma once

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/TypeName.h"
#include "engine/flow/Signal.h"
#include "engine/scene/Node.h"

namespace nuvo {

class Template;

/// A template, or else its path.
struct TemplateData {
  std::shared_ptr<Template> itemTemplate;
  std::string itemTemplatePath;
};
NUVO_RECORD(TemplateData, itemTemplate, itemTemplatePath);

/// An item that takes data when it is added.
template <class TData>
class IGenericListData {
 public:
  virtual ~IGenericListData() = default;
  virtual void SetData(const TData& data) = 0;
};

/// An item that can be found by an id.
template <class TDataId>
class IIdentifiable {
 public:
  virtual ~IIdentifiable() = default;
  virtual TDataId GetId() const = 0;
  virtual bool Identify(const TDataId& other) const { return GetId() == other; }
};

/// A list of copies of a template below its node, as nodes. ViewListOf adds the items' types.
class ViewList : public Component {
 public:
  /// The first is for the first item only, and may be left empty.
  TemplateData templateDataFirst, templateData;
  /// In order. Content may list items that it has placed itself.
  std::vector<Ref<Node>> objectList;

  void LoadItemTemplate(std::string path);
  /// An index outside the list does nothing.
  void RemoveItemAt(int index);
  void Reset();

  void OnCreate() override;
  void OnDestroy() override { Reset(); }

 protected:
  /// Empty, with a logged error, when there is no template or its copy is no item.
  Ref<Node> AddObject();
  /// Empty outside the list.
  Ref<Node> ObjectAt(int index) const;
  /// -1 for a node that is not listed.
  int IndexOf(const Node& object) const;

  virtual bool IsItem(const Node& object) const = 0;
  virtual const std::string& ItemTypeName() const = 0;
  virtual void OnItemAdded(Node& object) {}
  /// It is still in the list.
  virtual void OnItemRemoved(Node& object) {}
};

/// Makes a ViewList, or a class derived from it, speak of items: the TItem component on each of its nodes.
template <class TItem, class TData = std::any, class TDataId = std::string, class Base = ViewList>
class ViewListOf : public Base {
 public:
  Signal<Ref<TItem>> ItemAddedAction, ItemRemovedAction;

  std::vector<Ref<TItem>> ItemList() const {
    std::vector<Ref<TItem>> items;
    for (const Ref<Node>& object : this->objectList) items.push_back(ItemOf(object));
    return items;
  }

  Ref<TItem> AddItem() { return ItemOf(this->AddObject()); }
  Ref<TItem> AddItem(const TData& data) {
    const Ref<TItem> item = AddItem();
    if (const auto receiver = item.template As<IGenericListData<TData>>()) receiver->SetData(data);
    return item;
  }
  void AddItems(const std::vector<TData>& list) {
    for (const TData& data : list) AddItem(data);
  }
  void SetItems(const std::vector<TData>& list) {
    this->Reset();
    AddItems(list);
  }

  /// -1 when no item answers to it.
  int GetItemIndexById(const TDataId& id) const {
    for (int index = 0; index < std::ssize(this->objectList); ++index) {
      const auto item = ItemOf(this->ObjectAt(index)).template As<IIdentifiable<TDataId>>();
      if (item && item->Identify(id)) return index;
    }
    return -1;
  }
  Ref<TItem> GetItemById(const TDataId& id) const { return ItemOf(this->ObjectAt(GetItemIndexById(id))); }
  void RemoveItemById(const TDataId& id) { this->RemoveItemAt(GetItemIndexById(id)); }

 protected:
  static Ref<TItem> ItemOf(const Node* object) { return object ? object->Get<TItem>() : nullptr; }

  bool IsItem(const Node& object) const override { return ItemOf(&object) != nullptr; }
  const std::string& ItemTypeName() const override { return TypeName<TItem>(); }
  void OnItemAdded(Node& object) override {
    ItemAddedAction.Dispatch(ItemOf(&object));
    Base::OnItemAdded(object);
  }
  void OnItemRemoved(Node& object) override {
    ItemRemovedAction.Dispatch(ItemOf(&object));
    Base::OnItemRemoved(object);
  }
};

class GenericViewList : public ViewListOf<Component> {};

}  // namespace nuvo
