#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Random.h"
#include "util/LogText.h"

namespace nuvo {

namespace ICollectionExtensions {

/// "[a,b,c]"; "null" for an empty pointer or optional in place of the collection.
template <class Collection>
std::string ArrayString(const Collection& collection) {
  if constexpr (requires { collection->begin(); }) {
    return collection ? ArrayString(*collection) : "null";
  } else {
    std::string text = "[";
    for (const char* separator = ""; const auto& element : collection)
      text += std::exchange(separator, ",") + LogText(element);
    return text + "]";
  }
}

/// A list of what the selector gives for each element, made at once.
template <class Collection, class Selector>
auto Select(const Collection& collection, Selector selector) {
  std::vector<std::decay_t<decltype(std::invoke(selector, *std::begin(collection)))>> selected;
  for (const auto& element : collection) selected.push_back(std::invoke(selector, element));
  return selected;
}

/// A deep copy of shared records. A list of values is copied by assigning it.
template <class T>
std::vector<std::shared_ptr<T>> Clone(const std::vector<std::shared_ptr<T>>& records) {
  return Select(records, [](const auto& record) { return record ? std::make_shared<T>(*record) : nullptr; });
}

/// The elements of a collection of pointers that point to an S.
template <class S, class Collection>
std::vector<S*> OfType(const Collection& pointers) {
  std::vector<S*> found;
  for (const auto& pointer : pointers)
    if (S* element = pointer ? dynamic_cast<S*>(&*pointer) : nullptr) found.push_back(element);
  return found;
}

}  // namespace ICollectionExtensions

namespace IListExtensions {

/// Throws for an empty list.
template <class List>
decltype(auto) GetRandomItem(List& list) {
  return Random::Pick(list);
}

/// The predicate sees the last element first.
template <class List, class Predicate>
void RemoveAll(List& list, Predicate predicate) {
  for (size_t index = list.size(); index-- > 0;)
    if (predicate(list[index])) list.erase(list.begin() + index);
}

/// A shuffled copy. Random::Shuffle works in place.
template <class List>
List Shuffle(List list) {
  Random::Shuffle(list);
  return list;
}

}  // namespace IListExtensions
}  // namespace nuvo
