#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <tuple>

#include "util/LogText.h"

/// What std::tuple lacks: a text and a hash. Equality and order are its own.
namespace nuvo::Tuple {

/// "(a, b)".
template <class... Items>
std::string ToString(const std::tuple<Items...>& tuple) {
  std::string text;
  const char* separator = "";
  std::apply([&](const auto&... items) { ((text += std::exchange(separator, ", ") + LogText(items)), ...); }, tuple);
  return "(" + text + ")";
}

/// Combines the first power of two of the hashes with the rest, each in the same way.
inline uint32_t CombineHashes(std::span<const uint32_t> hashes) {
  if (hashes.size() == 1) return hashes.front();
  const size_t first = std::bit_floor(hashes.size() - 1);
  return CombineHashes(hashes.first(first)) * 33 ^ CombineHashes(hashes.subspan(first));
}

/// For unordered containers.
struct Hash {
  template <class... Items>
  size_t operator()(const std::tuple<Items...>& tuple) const {
    return std::apply(
        [](const Items&... items) { return CombineHashes(std::array{uint32_t(std::hash<Items>()(items))...}); }, tuple);
  }
};

}  // namespace nuvo::Tuple
