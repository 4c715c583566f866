#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/flow/Promise.h"
#include "publishing/locations/ApplicationLocation.h"

namespace nuvo {

/// One attempt to show a location. It always reports a result and a close, for as long as it is held.
class IPopupHandle {
 public:
  virtual ~IPopupHandle() = default;
  virtual std::string_view Name() const = 0;
  virtual bool IsReady() = 0;
  /// Waits up to `timeout` real seconds for the location to become ready; not at all for 0 or less.
  virtual void Open(float timeout) = 0;

  void Open(std::function<void(const LocationResult&)> resultCallback, float timeout) {
    if (resultCallback) Result.ListenOnce(nullptr, std::move(resultCallback));
    Open(timeout);
  }

  ApplicationLocation Location;
  /// When the SDK refuses a show, Closed comes twice, before and after Result: listen once.
  Signal<LocationResult> Result, Closed;
};

class ILocationManager {
 public:
  virtual ~ILocationManager() = default;
  virtual LocationLoadedSignal& LoadedSignal() = 0;
  virtual LocationClosedSignal& ClosedSignal() = 0;
  virtual bool IsReady(const ApplicationLocation& location) = 0;
  /// From an accepted show until its advert closes.
  virtual bool IsViewVisible() = 0;
  virtual std::shared_ptr<IPopupHandle> Get(const ApplicationLocation& location) = 0;
  /// Resolved before this call returns, and never rejected.
  virtual Promise<LocationResult> Show(const ApplicationLocation& location) = 0;
};

}  // namespace nuvo
