#pragma once

#include <array>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Ref.h"

namespace nuvo {

/// The copy of each node and component of a tree that is being copied.
struct Counterparts {
  std::map<const Tracked*, Tracked*> copies;
  /// What lies outside the tree stands for itself.
  Tracked* Of(Tracked* original) const;
};

/// Turns the Refs inside a copied field to the copies of their targets.
template <class T>
void Relink(T& field, const Counterparts& counterparts) {
  if constexpr (Record<T>) ForEachField(field, [&](const char*, auto& each) { Relink(each, counterparts); });
}
template <class T>
void Relink(Ref<T>& ref, const Counterparts& counterparts) {
  ref = dynamic_cast<T*>(counterparts.Of(dynamic_cast<Tracked*>(ref.Get())));
}
template <class T>
void Relink(std::optional<T>& value, const Counterparts& counterparts) {
  if (value) Relink(*value, counterparts);
}
template <class T>
void Relink(std::vector<T>& list, const Counterparts& counterparts) {
  for (auto&& element : list) Relink(element, counterparts);
}
template <class T, size_t N>
void Relink(std::array<T, N>& list, const Counterparts& counterparts) {
  for (T& element : list) Relink(element, counterparts);
}
template <class Key, class T, class Less>
void Relink(std::map<Key, T, Less>& map, const Counterparts& counterparts) {
  for (auto& entry : map) Relink(entry.second, counterparts);
}

}  // namespace nuvo
