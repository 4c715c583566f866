#pragma once

#include "engine/flow/Routine.h"

namespace nuvo {

/// The base of work that the engine does over several frames: a load, a request. It is held by std::shared_ptr, which
/// a routine can await.
class Operation {
 public:
  virtual ~Operation() = default;

  /// What a routine that awaits it allows it; whoever starts the work names it and may allow longer.
  Bound bound{"a load", kLoadBoundSeconds, Bound::Clock::Real};

  bool IsDone() const { return done_; }
  /// 0 to 1.
  float Progress() const { return done_ ? 1 : progress_; }

  /// For whoever does the work.
  void SetProgress(float progress) { progress_ = progress; }
  void Finish() { done_ = true; }

 private:
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace nuvo
