#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace nuvo {

class Template;

/// Keeps inactive copies of templates below its node, for views that come and go. A path is loaded through the
/// application's asset manager; one that names no template is logged, gives nothing and is not remembered.
class ObjectPool : public Component {
 public:
  using Source = std::shared_ptr<Template>;

  /// The copy that has waited longest, or a new one; active, and below the pool's node.
  Ref<Node> Allocate(const Source& source);
  Ref<Node> Allocate(const Source& source, Vec3 position, Quat rotation);
  Ref<Node> Allocate(const std::string& templatePath);
  /// Takes a copy back. One that waits already stays as it is; one that is not the pool's is destroyed.
  void Release(Node& instance);

  /// Makes that many copies ahead of need.
  void AddToPool(const Source& source, int count);
  void AddToPool(const std::string& templatePath, int count);

  /// True from the first use of a template on, even while no copy waits.
  bool IsInPool(const Source& source) const { return waiting_.contains(source); }
  bool IsInPool(const std::string& templatePath) const;
  bool IsInstanceAllocated(const Node& instance) const;

  /// Destroys the waiting copies and forgets those handed out.
  void RemoveFromPool(Source source);
  void RemoveFromPool(const std::string& templatePath);
  /// Destroys every copy, also those handed out.
  void RemoveFromPoolAll();
  void DebugPrint() const;

 private:
  struct Loan {
    Ref<Node> copy;
    Source source;
  };

  Source Load(const std::string& templatePath);
  Ref<Node> TakeWaiting(const Source& source);
  Ref<Node> Lend(Ref<Node> copy, const Source& source);

  std::map<Source, std::deque<Ref<Node>>> waiting_;
  std::vector<Loan> loans_;
  std::map<std::string, Source> byPath_;
};

}  // namespace nuvo
