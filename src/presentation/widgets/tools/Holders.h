#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Describe.h"

namespace nuvo {

/// One object that is related to many.
template <class T>
struct NuvoOneToNObjectHolder {
  T OneContent;
  std::set<T> NContents;

  bool ContainNContent(const T& content) const { return NContents.contains(content); }
  void AddNContent(T content) { NContents.insert(std::move(content)); }
  void RemoveNContent(const T& content) { NContents.erase(content); }
};

/// An object with a count of its users, which never goes below 0.
template <class T>
class NuvoRCObject {
 public:
  explicit NuvoRCObject(T object) : object_(std::move(object)) {}

  const T& ObjectEnerty() const { return object_; }
  int ReferenceCount() const { return count_; }
  bool hasReferences() const { return count_ > 0; }
  void Reference() { ++count_; }
  void Unreference() { count_ -= hasReferences(); }

 private:
  T object_;
  int count_ = 0;
};

/// Lists of texts, as ".json" resources.
struct NuvoStringHolder {
  std::vector<std::string> content;
};
NUVO_RECORD(NuvoStringHolder, content);

struct StringListAsset {
  std::vector<std::string> strings;
};
NUVO_RECORD(StringListAsset, strings);

}  // namespace nuvo
