#pragma once

#include <functional>

namespace nuvo {

class IDispatcher {
 public:
  virtual ~IDispatcher() = default;
  /// Runs the action in the n-th pass from now, the next one at the earliest. Its exception is logged.
  virtual void Post(std::function<void()> action, int minFrameDelay) = 0;
  /// Runs the action inside this call.
  virtual void Send(const std::function<void()>& action) = 0;
};

}  // namespace nuvo
