#pragma once

#include <algorithm>
#include <cmath>
#include <compare>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <set>
#include <span>
#include <vector>

#include "util/Dictionaries.h"

/// Folds and orderings of sequences, beyond what <algorithm> and <numeric> have.
namespace nuvo {

namespace EnumerableExtensions {

/// -1 when no element matches.
template <class Sequence, class Predicate>
int FirstIndex(const Sequence& sequence, Predicate predicate) {
  const auto found = std::ranges::find_if(sequence, predicate);
  return found == std::ranges::end(sequence) ? -1 : int(std::ranges::distance(std::ranges::begin(sequence), found));
}

/// Depends on the order.
template <class Sequence>
int CalculateHash(const Sequence& sequence) {
  uint32_t hash = 0;
  for (const auto& element : sequence)
    hash = hash * 31 + uint32_t(std::hash<std::decay_t<decltype(element)>>()(element));
  return int(hash);
}

/// The type's lowest value for an empty sequence.
template <class Sequence, class Selector = std::identity>
auto Max(const Sequence& sequence, Selector selector = {}) {
  auto largest = std::numeric_limits<std::decay_t<decltype(std::invoke(selector, *std::begin(sequence)))>>::lowest();
  for (const auto& element : sequence) largest = std::max(largest, std::invoke(selector, element));
  return largest;
}

/// Wraps on overflow.
template <class Sequence, class Selector = std::identity>
int Sum(const Sequence& sequence, Selector selector = {}) {
  uint32_t sum = 0;
  for (const auto& element : sequence) sum += uint32_t(std::invoke(selector, element));
  return int(sum);
}

/// The first element of each key.
template <class Sequence, class KeyOf>
auto SelectDistinct(const Sequence& sequence, KeyOf keyOf) {
  std::set<std::decay_t<decltype(std::invoke(keyOf, *std::begin(sequence)))>> seen;
  std::vector<std::ranges::range_value_t<Sequence>> distinct;
  for (const auto& element : sequence)
    if (seen.insert(std::invoke(keyOf, element)).second) distinct.push_back(element);
  return distinct;
}

/// Of two elements with one key, the later stays.
template <class Sequence, class KeyOf, class ValueOf = std::identity,
          class Element = const std::ranges::range_value_t<Sequence>&,
          class Value = std::decay_t<std::invoke_result_t<ValueOf, Element>>>
auto ToDefaultingDictionary(const Sequence& sequence, KeyOf keyOf, ValueOf valueOf = {},
                            std::type_identity_t<Value> defaultValue = {}) {
  DefaultingDictionary<std::decay_t<std::invoke_result_t<KeyOf, Element>>, Value> dictionary(std::move(defaultValue));
  for (Element element : sequence) dictionary[std::invoke(keyOf, element)] = std::invoke(valueOf, element);
  return dictionary;
}

}  // namespace EnumerableExtensions

namespace DictionaryExtensions {

/// The entries whose key the subtrahend does not have.
template <class Dictionary, class Other>
Dictionary Minus(Dictionary dictionary, const Other& subtrahend) {
  for (const auto& entry : subtrahend) dictionary.erase(entry.first);
  return dictionary;
}

}  // namespace DictionaryExtensions

namespace ActionExtensions {

/// Does nothing for an empty callback.
template <class Callback, class... Args>
void SafeFire(const Callback& callback, Args&&... args) {
  if (callback) callback(std::forward<Args>(args)...);
}

}  // namespace ActionExtensions

namespace DoubleExtensions {

/// Of the whole population; 0 for no values.
inline double StandardDeviation(std::span<const double> values) {
  if (values.empty()) return 0;
  const double mean = std::reduce(values.begin(), values.end()) / double(values.size());
  double squares = 0;
  for (const double value : values) squares += (value - mean) * (value - mean);
  return std::sqrt(squares / double(values.size()));
}

}  // namespace DoubleExtensions

/// A list with an order, to which further orders for its ties can be added.
template <class Element>
class OrderedEnumerable {
 public:
  using Comparison = std::function<std::partial_ordering(const Element&, const Element&)>;

  OrderedEnumerable(std::vector<Element> source, Comparison comparison)
      : source_(std::move(source)), comparison_(std::move(comparison)) {}

  template <class KeyOf>
  OrderedEnumerable ThenBy(KeyOf keyOf, bool descending = false) const {
    return {source_, [=, earlier = comparison_](const Element& a, const Element& b) -> std::partial_ordering {
              if (const auto order = earlier(a, b); order != 0) return order;
              return std::invoke(keyOf, descending ? b : a) <=> std::invoke(keyOf, descending ? a : b);
            }};
  }

  template <class KeyOf>
  OrderedEnumerable ThenByDescending(KeyOf keyOf) const {
    return ThenBy(keyOf, true);
  }

  std::vector<Element> ToList() const {
    std::vector<Element> sorted = source_;
    std::ranges::stable_sort(sorted, [this](const Element& a, const Element& b) { return comparison_(a, b) < 0; });
    return sorted;
  }

 private:
  std::vector<Element> source_;
  Comparison comparison_;
};

}  // namespace nuvo
