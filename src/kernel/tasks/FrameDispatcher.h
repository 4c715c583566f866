#pragma once

#include <deque>
#include <vector>

#include "engine/scene/Component.h"
#include "kernel/tasks/IDispatcher.h"

namespace nuvo {

/// Runs posted actions some frames later, in one pass a frame.
class FrameDispatcher : public Component, public IDispatcher {
 public:
  /// At most this many newly posted actions are taken up in a pass; negative for all.
  int actionsPerIteration = -1;

  void Post(std::function<void()> action, int minFrameDelay) override;
  void Send(const std::function<void()>& action) override { action(); }

  void OnCreate() override { StartDispatching(); }
  void OnDestroy() override;

 protected:
  /// A routine factory does not dispatch unless its own OnCreate calls this.
  void StartDispatching();

 private:
  struct Entry {
    std::function<void()> action;
    int delay;
  };

  Routine Dispatch();
  void RunPass();

  std::deque<Entry> news_;
  std::vector<Entry> counting_;
};

}  // namespace nuvo
