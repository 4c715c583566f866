/*
 * Runs routines across frames. Run takes a routine to its first wait at once and queues it in one
 * of two lists, which the Routines and EndOfFrame phases go through, stepping what is due and
 * queueing it again until it ends. The queues own the waiting routines, while hosts and handles
 * only refer to them weakly. Stopping therefore just sets `ended`; a queued routine is destroyed
 * when a later pass reaches it.
 */
#include "engine/flow/RoutineHost.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/core/Time.h"

namespace nuvo {

struct RunningRoutine {
  Routine routine;
  std::string name;
  Wait wait;
  int64_t waitedInFrame = 0;
  double due = 0;
  /// On what the wait's bound counts.
  double givesUpAt = 0;
  bool ended = false;
};

namespace {

using Running = std::shared_ptr<RunningRoutine>;

/// Sixty sixtieths must make a second in spite of rounding.
constexpr double kTimeTolerance = 1e-6;

/// What a bound counts: its own seconds, or real time as the frames count it, which a virtual clock keeps in step with
/// the game's.
double Now(const Bound& bound) {
  if (bound.elapsed) return bound.elapsed();
  return bound.clock == Bound::Clock::Game ? Time::Exact() : Time::ExactUnscaled();
}

class Scheduler {
 public:
  Scheduler() {
    Frame::Every(Phase::Routines, [this] { ResumeDue(waiting_); });
    Frame::Every(Phase::EndOfFrame, [this] { ResumeDue(waitingForFrameEnd_); });
  }

  void Step(Running running) {
    bool goesOn = false;
    // `goesOn` stays false when the step throws, so a routine that fails counts as ended.
    Guarded("a routine", [&] { goesOn = running->routine.Step(); });
    if (!goesOn) running->ended = true;
    // Also catches a routine that stopped itself during the step: it is not queued again.
    if (running->ended) return;
    running->wait = running->routine.Waiting();
    running->waitedInFrame = Time::FrameCount();
    running->due = Time::Exact() + running->wait.seconds - kTimeTolerance;
    // Fixed per wait on the bound's own count: a bound of 3 s whose `elapsed` says 5 now gives up
    // when it says 8.
    if (const auto& bound = running->wait.bound) running->givesUpAt = Now(*bound) + bound->seconds;
    (running->wait.kind == Wait::Kind::FrameEnd ? waitingForFrameEnd_ : waiting_).push_back(std::move(running));
  }

 private:
  static bool IsDue(const RunningRoutine& running) {
    if (running.wait.kind == Wait::Kind::FrameEnd) return true;
    // A wait that began in frame 10 is first looked at in frame 11, even if its condition already
    // holds. The end of a frame is exempt, since it may come in the same frame.
    if (running.waitedInFrame == Time::FrameCount()) return false;
    bool isOver = true;
    // Starts as true, so that a condition that throws does not hold its routine for ever.
    if (running.wait.kind == Wait::Kind::Condition) Guarded("a wait", [&] { isOver = running.wait.isOver(); });
    if (!isOver && running.wait.kind == Wait::Kind::Condition) isOver = IsPastBound(running.wait, running.givesUpAt);
    // Conditions and plain frames carry 0 seconds, so for them the time is already due.
    return isOver && Time::Exact() >= running.due;
  }

  static bool IsPastBound(const Wait& wait, double givesUpAt) {
    if (!wait.bound || Now(*wait.bound) < givesUpAt - kTimeTolerance) return false;
    Log::Warning("gave up waiting for {} after {:g} s", wait.bound->what, wait.bound->seconds);
    return true;
  }

  /// What waits anew goes to the back of the queue and is not looked at again in this pass.
  void ResumeDue(std::vector<Running>& queue) {
    // Uses an index and a count taken beforehand, because a step may append to this very queue and
    // move its storage.
    for (size_t i = 0, count = queue.size(); i < count; ++i) {
      if (queue[i]->ended) {
        // The slot is empty before the routine is destroyed, so destructors that start new
        // routines find the queue in order.
        std::exchange(queue[i], nullptr);
      } else if (IsDue(*queue[i])) {
        Step(std::move(queue[i]));
      }
    }
    // Emptied slots go only after the pass, which keeps the indices valid and the rest in order.
    std::erase(queue, nullptr);
  }

  std::vector<Running> waiting_, waitingForFrameEnd_;
};

}  // namespace

bool RoutineHandle::IsRunning() const {
  const Running running = running_.lock();
  return running && !running->ended;
}

void RoutineHandle::Stop() const {
  if (const Running running = running_.lock()) running->ended = true;
}

RoutineHandle::operator Wait() const {
  return {Wait::Kind::Condition, 0, [handle = *this] { return !handle.IsRunning(); }};
}

RoutineHandle RoutineHost::Run(Routine routine, std::string name) {
  std::erase_if(routines_, [](const auto& running) { return running.expired(); });
  auto running = std::make_shared<RunningRoutine>();
  running->routine = std::move(routine);
  running->name = std::move(name);
  // Listed before the first step, so the routine can already be found or stopped by name while it
  // runs.
  routines_.push_back(running);
  const RoutineHandle handle(running);
  // A routine without a wait ends in here, and the handle returned then says it is not running.
  Service<Scheduler>().Step(std::move(running));
  return handle;
}

RoutineHandle RoutineHost::Run(std::function<Routine()> lambda, std::string name) {
  return Run(Owning(std::move(lambda)), std::move(name));
}

void RoutineHost::Stop(std::string_view name) {
  // Stops all of that name. Nothing is destroyed here, so a routine may stop its own name.
  for (const auto& routine : routines_)
    if (const Running running = routine.lock(); running && running->name == name) running->ended = true;
}

void RoutineHost::StopAll() {
  for (const auto& routine : routines_) RoutineHandle(routine).Stop();
  // Drops only the weak references; the queues still hold the stopped routines until their next
  // pass.
  routines_.clear();
}

bool RoutineHost::IsRunning(std::string_view name) const {
  return std::ranges::any_of(routines_, [&](const auto& routine) {
    const Running running = routine.lock();
    return running && !running->ended && running->name == name;
  });
}

}  // namespace nuvo
