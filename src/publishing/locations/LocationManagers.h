/*
 * Declares two interchangeable location managers: one works through the publishing SDK, the other
 * has nothing to show. Both take their loaded and closed signals from a common base, so listeners
 * need not know which is in use. The SDK one tracks requests while Show runs and keeps one flag
 * for the time an advert is open.
 */
#pragma once

#include <map>

#include "engine/flow/Inject.h"
#include "publishing/locations/ILocationManager.h"

namespace nuvo {

class ICrashTools;
struct PauseGameMusicSignal;

/// What both location managers share.
class LocationManagerBase : public ILocationManager, public Injectable {
 public:
  LocationLoadedSignal& LoadedSignal() override { return *locationLoadedSignal; }
  LocationClosedSignal& ClosedSignal() override { return *locationClosedSignal; }

 private:
  Inject<LocationLoadedSignal> locationLoadedSignal{this};
  Inject<LocationClosedSignal> locationClosedSignal{this};
};

/// Shows locations through the publishing SDK.
class RelayLocationManagerProvider : public LocationManagerBase {
 public:
  // Connects the SDK's events to the game's signals, so nothing is announced as loaded before it
  // has run.
  void OnInjected() override;
  bool IsReady(const ApplicationLocation& location) override;
  bool IsViewVisible() override { return isLocationActive_; }
  std::shared_ptr<IPopupHandle> Get(const ApplicationLocation& location) override;
  Promise<LocationResult> Show(const ApplicationLocation& location) override;

 private:
  void OnInterstitialsReady(bool isReady);
  // Resolves the stored promise for the result's location and removes it; logs an error if there
  // is none.
  void Settle(const LocationResult& result);

  Inject<ICrashTools> crashTools{this};
  Inject<PauseGameMusicSignal> pauseGameMusicSignal{this};
  Inject<LocationShownSignal> locationShownSignal{this};
  Inject<Context> injector{this};
  /// The requests that are inside Show.
  std::map<ApplicationLocation, Promise<LocationResult>> locationResultPromises_;
  // One flag for all locations: set when a facade accepts a show, cleared when a close callback
  // comes.
  bool isLocationActive_ = false;
};

/// Fails at once, so that nobody waits for it.
class NullPopupHandle : public IPopupHandle {
 public:
  using IPopupHandle::Open;

  std::string_view Name() const override { return "Null Popup"; }
  bool IsReady() override { return false; }
  // The using-declaration above is needed because this override would otherwise hide the base's
  // Open that takes a callback.
  void Open(float timeout) override;
};

class NullLocations : public LocationManagerBase {
 public:
  bool IsReady(const ApplicationLocation&) override { return false; }
  bool IsViewVisible() override { return false; }
  std::shared_ptr<IPopupHandle> Get(const ApplicationLocation&) override { return std::make_shared<NullPopupHandle>(); }
  Promise<LocationResult> Show(const ApplicationLocation& location) override;
};

}  // namespace nuvo
