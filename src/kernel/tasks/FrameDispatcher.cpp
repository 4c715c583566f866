#include "kernel/tasks/FrameDispatcher.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {

NUVO_COMPONENT(FrameDispatcher, actionsPerIteration);

void FrameDispatcher::Post(std::function<void()> action, int minFrameDelay) {
  news_.push_back({std::move(action), std::max(minFrameDelay, 1)});
}

void FrameDispatcher::OnDestroy() { CoreLogger::LogDebug(LoggerModules::Tasks, "dispatcher {} going down", Name()); }

void FrameDispatcher::StartDispatching() { Run(Dispatch()); }

Routine FrameDispatcher::Dispatch() {
  CoreLogger::LogDebug(LoggerModules::Tasks, "dispatcher {} starting up!", Name());
  while (true) {
    RunPass();
    co_await NextFrame();
  }
}

void FrameDispatcher::RunPass() {
  for (int taken = 0; !news_.empty() && taken != actionsPerIteration; ++taken) {
    counting_.push_back(std::move(news_.front()));
    news_.pop_front();
  }
  for (Entry& entry : counting_) {
    try {
      if (--entry.delay == 0) entry.action();
    } catch (const std::exception& error) {
      CoreLogger::LogError(LoggerModules::Tasks, "Error in Dispatcher Action: {}\n Stack Trace:{}", error.what(),
                           Log::StackTrace());
    }
  }
  std::erase_if(counting_, [](const Entry& entry) { return entry.delay == 0; });
}

}  // namespace nuvo
