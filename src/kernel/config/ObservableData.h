#pragma once

#include <vector>

#include "engine/flow/Signal.h"
#include "kernel/config/DataNodes.h"

namespace nuvo {

enum class CollectionAction { Add, Move, Remove, Replace, Reset };

/// An object or array with listeners. No change tells them by itself: whoever makes one calls InvokeHandlers.
template <class Container, class Item>
class ObservableData : public Container {
 public:
  using Container::Container;
  using Items = std::vector<Item>;

  /// With the sender, the action, the old items and the new ones.
  Signal<DataElement*, CollectionAction, Items, Items> collectionChanged;

  void InvokeHandlers(CollectionAction action, Items newItems, Items oldItems) {
    collectionChanged.Dispatch(this, action, std::move(oldItems), std::move(newItems));
  }
};

using ObservableDataObject = ObservableData<DataObject, DataPair>;
using ObservableDataArray = ObservableData<DataArray, DataPtr>;

}  // namespace nuvo
