/*
 * Opens one location, at once if it is ready or after waiting for its loaded signal. Each path
 * ends in OnShown, which reports the result and, on failure, the close too; after a successful
 * show the close comes from the manager's signal.
 */
#include "publishing/locations/PopupHandle.h"

#include "engine/core/Time.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "util/LogText.h"

namespace nuvo {

void PopupHandle::Open(float timeout) {
  if (IsReady()) {
    // Listens before showing, because the close can be dispatched while Show is still running.
    locationManager->ClosedSignal().Listen(this, &PopupHandle::OnClosed);
    locationManager->Show(Location).Then(this, &PopupHandle::OnShown).Catch(this, [this](const std::string& error) {
      Log::Info("PopupHandle for location: {} - open failed because exception: {}", Location.Name(), error);
      OnShown(LocationResult::Failed(Location));
    });
    return;
  }
  Log::Info("PopupHandle for location: {} - not ready for immediate request: {}", Location.Name(),
            LogText(timeout <= 0));
  if (timeout > 0) {
    routineRunner->StartRoutine(WaitUntilLoaded(timeout));
    return;
  }
  Log::Info("PopupHandle for location: {} - open failed because location not ready", Location.Name());
  OnShown(LocationResult::Failed(Location));
}

Routine PopupHandle::WaitUntilLoaded(float timeout) {
  locationLoaded_ = false;
  locationManager->LoadedSignal().Listen(this, [this](const LocationResult& result) {
    if (result.location != Location) return;
    Log::Info("PopupHandle for location: {} - location was loaded", Location.Name());
    locationLoaded_ = true;
  });
  // Real time is used: a timeout of 10 begun at 100 ends at 110. A load in the last frame still
  // counts, as the flag is tested again after the loop.
  const double deadline = Time::ExactReal() + timeout;
  while (!locationLoaded_ && Time::ExactReal() < deadline) co_await NextFrame();
  locationManager->LoadedSignal().Unlisten(this);

  if (!locationLoaded_) co_return OnShown(LocationResult::Failed(Location));
  Log::Info("PopupHandle for location: {} - Attempting to show loaded location", Location.Name());
  // The negative timeout prevents a second wait: if the location is no longer ready, this fails at
  // once.
  Open(-1);
}

void PopupHandle::OnShown(const LocationResult& result) {
  Result.Dispatch(result);
  if (!result.success) OnClosed(result);
}

void PopupHandle::OnClosed(const LocationResult& result) {
  // The signal carries closes for all locations, so others are ignored.
  if (result.location != Location) return;
  locationManager->ClosedSignal().Unlisten(this);
  Closed.Dispatch(result);
}

}  // namespace nuvo
