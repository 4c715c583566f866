/*
 * Lends out copies of templates and takes them back for reuse. A copy is either in loans_, while
 * in use, or in the waiting_ queue of its template; Lend and Release move it between the two.
 * Paths are resolved to templates once and kept in byPath_ for Allocate.
 */
#include "kernel/pool/ObjectPool.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "kernel/application/GameApplication.h"
#include "kernel/facade/IAssetManager.h"

namespace nuvo {

NUVO_COMPONENT(ObjectPool);

Ref<Node> ObjectPool::Allocate(const Source& source) {
  if (!source) return nullptr;
  const Ref<Node> copy = TakeWaiting(source);
  return Lend(copy ? copy : source->Instantiate(&GetNode()), source);
}

Ref<Node> ObjectPool::Allocate(const Source& source, Vec3 position, Quat rotation) {
  if (!source) return nullptr;
  Ref<Node> copy = TakeWaiting(source);
  if (copy) {
    // Placed while still inactive; Lend activates the copy afterwards, so it does not appear at
    // its former place first.
    copy->SetPosition(position);
    copy->SetRotation(rotation);
  } else {
    copy = source->Instantiate(position, rotation);
    copy->SetParent(&GetNode(), Keep::Local);
  }
  return Lend(copy, source);
}

Ref<Node> ObjectPool::Allocate(const std::string& templatePath) {
  const auto known = byPath_.find(templatePath);
  return Allocate(known != byPath_.end() ? known->second : Load(templatePath));
}

void ObjectPool::Release(Node& instance) {
  // Found by identity. A copy whose template was removed from the pool has no loan any more, so
  // releasing it ends in the branch below and destroys it.
  const auto loan = std::ranges::find(loans_, &instance, [](const Loan& each) { return each.copy.Get(); });
  if (loan == loans_.end()) {
    const auto waitsIn = [&](const auto& queue) {
      return std::ranges::count(queue.second, &instance, &Ref<Node>::Get);
    };
    if (std::ranges::none_of(waiting_, waitsIn)) instance.Destroy();
    return;
  }
  // Copied out before the erase, which invalidates the iterator.
  const Source source = loan->source;
  loans_.erase(loan);
  waiting_[source].push_back(instance);
  instance.SetActive(false);
  instance.SetParent(&GetNode(), Keep::Local);
}

void ObjectPool::AddToPool(const Source& source, int count) {
  // Each new copy is lent first because Release takes back only what has a loan; anything else it
  // would destroy. A null source or a count of zero or less makes nothing.
  for (int made = 0; source && made < count; ++made) Release(*Lend(source->Instantiate(&GetNode()), source));
}

void ObjectPool::AddToPool(const std::string& templatePath, int count) { AddToPool(Load(templatePath), count); }

bool ObjectPool::IsInPool(const std::string& templatePath) const {
  const auto known = byPath_.find(templatePath);
  return known != byPath_.end() && IsInPool(known->second);
}

bool ObjectPool::IsInstanceAllocated(const Node& instance) const {
  return std::ranges::any_of(loans_, [&](const Loan& loan) { return loan.copy == &instance; });
}

// Taken by value because the path overload passes an element of byPath_, which the second erase
// below destroys while the source is still needed.
void ObjectPool::RemoveFromPool(Source source) {
  std::erase_if(loans_, [&](const Loan& loan) { return loan.source == source; });
  std::erase_if(byPath_, [&](const auto& known) { return known.second == source; });
  while (const Ref<Node> copy = TakeWaiting(source)) copy->Destroy();
  // Comes last, since TakeWaiting indexes the map and would create the entry again, leaving
  // IsInPool true.
  waiting_.erase(source);
}

void ObjectPool::RemoveFromPool(const std::string& templatePath) {
  if (byPath_.contains(templatePath)) RemoveFromPool(byPath_.at(templatePath));
}

void ObjectPool::RemoveFromPoolAll() {
  // The map is emptied before the first copy is destroyed, so the loop walks a container that pool
  // calls made meanwhile cannot change.
  for (const auto& [source, queue] : std::exchange(waiting_, {}))
    for (const Ref<Node>& copy : queue)
      if (copy) copy->Destroy();
  for (; !loans_.empty(); loans_.pop_back())
    if (loans_.back().copy) loans_.back().copy->Destroy();
  byPath_.clear();
}

void ObjectPool::DebugPrint() const {
  Log::Info("============DebugPrint");
  for (const auto& [source, queue] : waiting_) Log::Info("========={} {}", source->Name(), queue.size());
}

ObjectPool::Source ObjectPool::Load(const std::string& templatePath) {
  const Source source = GameApplication::Instance()->GetAssetManager().GetResource<Template>(templatePath);
  if (source) return byPath_[templatePath] = source;
  Log::Error("The object pool finds no template \"{}\"", templatePath);
  return nullptr;
}

// The step that removes the front also runs after a live copy is found, so that copy leaves the
// queue too: from a destroyed one, A and B, it returns A and leaves B. Indexing creates an empty
// queue for a new template, which is what makes IsInPool true from first use.
Ref<Node> ObjectPool::TakeWaiting(const Source& source) {
  Ref<Node> copy;
  // Past any that somebody destroyed while it waited.
  for (auto& queue = waiting_[source]; !copy && !queue.empty(); queue.pop_front()) copy = queue.front();
  return copy;
}

Ref<Node> ObjectPool::Lend(Ref<Node> copy, const Source& source) {
  // Copies destroyed while on loan leave empty Refs behind; clearing them here keeps the list from
  // growing with dead loans.
  std::erase_if(loans_, [](const Loan& loan) { return !loan.copy; });
  loans_.push_back({copy, source});
  copy->SetActive(true);
  return copy;
}

}  // namespace nuvo
