#pragma once

#include <functional>
#include <map>
#include <utility>
#include <vector>

/// Maps whose Get has an answer for a missing key. Everything else, `operator[]` for writing included, is std::map's.
namespace nuvo {

/// Answers a default, and stores nothing.
template <class Key, class Value>
class DefaultingDictionary : public std::map<Key, Value, std::less<>> {
 public:
  explicit DefaultingDictionary(Value defaultValue = {}) : defaultValue(std::move(defaultValue)) {}

  Value defaultValue;

  const Value& Get(const Key& key) const {
    const auto found = this->find(key);
    return found == this->end() ? defaultValue : found->second;
  }
  bool AddIfMissing(Key key, Value value) { return this->try_emplace(std::move(key), std::move(value)).second; }
};

/// Answers what the mapper makes of the key, and stores nothing.
template <class Key, class Value>
class DictionaryMapper : public std::map<Key, Value, std::less<>> {
 public:
  explicit DictionaryMapper(std::function<Value(const Key&)> mapper = {}) : mapper_(std::move(mapper)) {}

  Value Get(const Key& key) const {
    const auto found = this->find(key);
    return found != this->end() ? found->second : mapper_ ? mapper_(key) : Value{};
  }

 private:
  std::function<Value(const Key&)> mapper_;
};

/// Stores what the mapper makes of the key, so that it is asked once.
template <class Key, class Value>
class CachedMapper : public DictionaryMapper<Key, Value> {
 public:
  using DictionaryMapper<Key, Value>::DictionaryMapper;

  Value& Get(const Key& key) {
    if (!this->contains(key)) this->emplace(key, DictionaryMapper<Key, Value>::Get(key));
    return this->at(key);
  }
};

template <class Key, class Value>
using AutoDictionary = CachedMapper<Key, Value>;

/// Each new key starts with an empty list.
template <class Key, class Value>
using Index = AutoDictionary<Key, std::vector<Value>>;

}  // namespace nuvo
