#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "engine/core/Time.h"

namespace nuvo {

/// Values made on demand. Before an insertion into a full cache, the one least often requested for its age is evicted.
/// The bound is soft: a retained value, or one made in this frame, is never evicted. See SortedCache and MapCache.
template <class Key, class Value, bool kSorted>
class Cache {
 public:
  static constexpr int kDefaultMaxSize = 20;

  explicit Cache(std::function<Value(const Key&)> factory, std::function<void(const Value&)> destroyer = {},
                 int maxSize = kDefaultMaxSize)
      : maxSize(maxSize), factory_(std::move(factory)), destroyer_(std::move(destroyer)) {}

  int maxSize;

  /// Both do nothing for a key that is present.
  void Add(const Key& key) {
    if (MakeRoomFor(key)) Store(key, factory_(key));
  }
  void Add(const Key& key, Value value) {
    if (MakeRoomFor(key)) Store(key, std::move(value));
  }

  Value Get(const Key& key, bool retain = false) {
    const bool present = ContainsKey(key);
    Add(key);
    CacheEntry& entry = entries_.at(key);
    entry.requestCount += present;
    entry.refCount += retain;
    return entry.value;
  }

  void Release(const Key& key) {
    if (ContainsKey(key)) entries_.at(key).Release();
  }
  /// Releases every entry of that value.
  void ReleaseValue(const Value& value) {
    for (auto& [key, entry] : entries_)
      if (entry.value == value) entry.Release();
  }

  bool ContainsKey(const Key& key) const { return entries_.contains(key); }
  /// Does not count as a request.
  std::optional<Value> TryGetValue(const Key& key) const {
    return ContainsKey(key) ? std::optional(entries_.at(key).value) : std::nullopt;
  }

 private:
  struct CacheEntry {
    Value value;
    int64_t number;
    double creationTime = Time::Exact();
    int refCount = 0;
    int requestCount = 1;

    void Release() { refCount = std::max(refCount - 1, 0); }
    bool CanBeEvicted() const { return refCount == 0 && Time::Exact() > creationTime; }
    /// The lowest goes first. In a sorted cache a tie is left to the order of the keys.
    std::pair<double, int64_t> Rank() const {
      return {requestCount / (Time::Exact() - creationTime), kSorted ? 0 : number};
    }
  };

  /// False when the key is present.
  bool MakeRoomFor(const Key& key) {
    if (ContainsKey(key)) return false;
    if (int(entries_.size()) >= maxSize) CollectGarbage();
    return true;
  }

  void Store(const Key& key, Value value) { entries_.emplace(key, CacheEntry{std::move(value), stored_++}); }

  void CollectGarbage() {
    auto worst = entries_.end();
    for (auto each = entries_.begin(); each != entries_.end(); ++each)
      if (each->second.CanBeEvicted() && (worst == entries_.end() || each->second.Rank() < worst->second.Rank()))
        worst = each;
    if (worst == entries_.end()) return;
    const auto evicted = entries_.extract(worst);
    if (destroyer_) destroyer_(evicted.mapped().value);
  }

  std::conditional_t<kSorted, std::map<Key, CacheEntry>, std::unordered_map<Key, CacheEntry>> entries_;
  std::function<Value(const Key&)> factory_;
  std::function<void(const Value&)> destroyer_;
  int64_t stored_ = 0;
};

/// Of equally requested values, evicts the one with the lowest key.
template <class Key, class Value>
using SortedCache = Cache<Key, Value, true>;
/// Of equally requested values, evicts the one added first.
template <class Key, class Value>
using MapCache = Cache<Key, Value, false>;

}  // namespace nuvo
