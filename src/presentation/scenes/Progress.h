/*
 * Wraps an engine operation as an IProgress, so that code which knows only that interface can
 * follow it; the wrapper holds its own OperationPtr.
 */
#pragma once

#include <memory>

#include "kernel/tasks/ITaskFactory.h"

namespace nuvo::Progress {

/// Reads the operation's progress afresh each time.
inline std::shared_ptr<IProgress> FromAsyncOperation(OperationPtr operation) {
  struct OperationProgress : IProgress {
    OperationPtr operation;
    float Progress() const override { return operation->Progress(); }
  };
  const auto progress = std::make_shared<OperationProgress>();
  progress->operation = std::move(operation);
  return progress;
}

}  // namespace nuvo::Progress
