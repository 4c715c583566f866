#pragma once

#include "engine/flow/Signal.h"

namespace nuvo {

/// A component that shows pictures while the tasks queued on it run. It is also an ITaskQueue.
class ISplashScreen {
 public:
  virtual ~ISplashScreen() = default;
  /// Raised once, when no task is left and the last picture has had its time.
  virtual Signal<>& Done() = 0;
};

}  // namespace nuvo
