#pragma once

#include <string>

#include "engine/flow/Routine.h"
#include "engine/scene/Node.h"

namespace nuvo {

/// The item strip that a show panel slides in for its chosen category. Of
/// requests that overlap only the last makes a strip.
class ItemStrip {
 public:
  /// Slides the shown strip out, then the strip of that template in under
  /// `panel`, to local x `shownX`; ends when it is in.
  Routine Swap(Ref<Node> panel, std::string path, float shownX);
  const Ref<Node>& Current() const { return current_; }

 private:
  Ref<Node> current_;
  int request_ = 0;
};

}  // namespace nuvo
