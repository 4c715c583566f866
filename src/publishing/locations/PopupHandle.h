/*
 * Declares the handle that opens a location through the manager, optionally waiting for it to
 * load.
 */
#pragma once

#include "engine/flow/Inject.h"
#include "publishing/locations/ILocationManager.h"

namespace nuvo {

class IRoutineRunner;

class PopupHandle : public IPopupHandle, public Injectable {
 public:
  using IPopupHandle::Open;

  std::string_view Name() const override { return "RELAYPopup"; }
  bool IsReady() override { return locationManager->IsReady(Location); }
  // Hides the base's callback overload unless the using-declaration above stays.
  void Open(float timeout) override;

 private:
  Routine WaitUntilLoaded(float timeout);
  void OnShown(const LocationResult& result);
  void OnClosed(const LocationResult& result);

  Inject<ILocationManager> locationManager{this};
  Inject<IRoutineRunner> routineRunner{this};
  // Set by the loaded listener and polled each frame by WaitUntilLoaded.
  bool locationLoaded_ = false;
};

}  // namespace nuvo
