/*
 * Shows adverts through three SDK facades and turns their callbacks into the game's signals and
 * promises. A request is stored under its location, handed to a facade and settled before Show
 * returns, while the advert's later close arrives through a callback that dispatches ClosedSignal.
 * The facades' ReadyEvents become LoadedSignals, which waiting handles listen for. The null
 * classes answer at once with a failure.
 */
#include "publishing/locations/LocationManagers.h"

#include "engine/flow/Context.h"
#include "presentation/sdk/ICrashTools.h"
#include "presentation/sound/SoundSignals.h"
#include "publishing/sdk/BRPAdverts.h"
#include "publishing/sdk/BRPCore.h"
#include "util/LogText.h"

namespace nuvo {
namespace {

using namespace RelayLocation;
// Names announced as loaded when the interstitial facade becomes ready. A handle waiting for
// another interstitial name gets no signal from here and runs into its timeout.
constexpr std::string_view kInterstitialLocations[] = {
    preLevel, sceneTransitions, postLevel,      replayLevel,     interstitial, retry,
    fail,     achievementWon,   backToMainMenu, genericLocation, inScene};

// The two special locations have facades of their own; any other name, known or not, goes to the
// interstitials.
AdvertFacade& FacadeOf(const ApplicationLocation& location) {
  if (location == ApplicationLocation::AppLoaded) return Service<BRPCrossPromotion>();
  if (location == ApplicationLocation::MoreApps) return Service<BRPPromotion>();
  return Service<BRPInterstitials>();
}

}  // namespace

void RelayLocationManagerProvider::OnInjected() {
  Service<BRPCore>().PauseGameMusicEvent.Listen(this, [this](bool paused) { pauseGameMusicSignal->Dispatch(paused); });
  Service<BRPInterstitials>().ReadyEvent.Listen(this, &RelayLocationManagerProvider::OnInterstitialsReady);
  // The inner listener outlives this function, so it copies the location and the facade name
  // instead of referring to them.
  auto announce = [this](ApplicationLocation location, std::string_view facade) {
    FacadeOf(location).ReadyEvent.Listen(this, [=, this](bool isReady) {
      isReady ? LoadedSignal().Dispatch(LocationResult::LoadedOrClosed(location))
              : Log::Info("RelayLocationManagerProvider:: {} failed to load.", facade);
    });
  };
  announce(ApplicationLocation::AppLoaded, "BRPCrossPromotion");
  announce(ApplicationLocation::MoreApps, "BRPPromotion");
}

void RelayLocationManagerProvider::OnInterstitialsReady(bool isReady) {
  Log::Info("RelayLocationManagerProvider -> BRPInterstitials.ReadyEvent -> isReady = {}", LogText(isReady));
  Log::Info("RelayLocationManagerProvider:: the interstitial {}.", isReady ? "loaded" : "failed to load");
  if (!isReady) return;
  // One facade serves all these names, so a single ready event is repeated for each, letting a
  // handle find its own location by comparison.
  for (const std::string_view name : kInterstitialLocations)
    LoadedSignal().Dispatch(LocationResult::LoadedOrClosed(ApplicationLocation::NameToEvent(name)));
}

bool RelayLocationManagerProvider::IsReady(const ApplicationLocation& location) { return FacadeOf(location).IsReady(); }

std::shared_ptr<IPopupHandle> RelayLocationManagerProvider::Get(const ApplicationLocation& location) {
  // Each call makes a new handle, which has to be given its location before it is opened.
  const auto handle = injector->GetNew<IPopupHandle>();
  handle->Location = location;
  return handle;
}

Promise<LocationResult> RelayLocationManagerProvider::Show(const ApplicationLocation& location) {
  const std::string& name = location.Name();
  // The reason is a format string chosen at run time, hence fmt::runtime. For "moreApps" the last
  // one below ends in "location [moreApps] not ready".
  auto failure = [&](std::string_view reason) {
    return LocationResult::Failed(location,
                                  "RelayLocationManagerProvider.Show : " + fmt::format(fmt::runtime(reason), name));
  };
  Log::Info("RelayLocationManagerProvider.Show for location {}", name);
  // An entry exists just while its Show is running, so finding one means that Show was called
  // again for the same location from inside the first call. Both requests then fail: the stored
  // one is settled here and the new one gets a resolved failure.
  if (locationResultPromises_.contains(location)) {
    Settle(failure("Terminate last location [{0}] that was already requested without result"));
    return Promise<LocationResult>::Resolved(
        failure("Terminate location [{0}] because last one was already requested without result"));
  }
  if (!IsReady(location)) return Promise<LocationResult>::Resolved(failure("location [{0}] not ready"));

  Log::Info("RelayLocationManagerProvider : attempting to show {}", name);
  crashTools->AddBreadCrumb("RELAY.LocationManager.ShowLocation: " + name);
  // Indexing creates the entry. The local copy is what gets returned, since Settle takes the entry
  // out of the map.
  const Promise<LocationResult> promise = locationResultPromises_[location];
  // The callback may run after this call has ended, so it holds a Ref to the manager and its own
  // copy of the location.
  const bool accepted = FacadeOf(location).Show(name, [self = Ref(this), location](bool) {
    self->isLocationActive_ = false;
    self->ClosedSignal().Dispatch(LocationResult::LoadedOrClosed(location));
  });
  // A refusal does not change the flag here; clearing it is left to the close callback.
  isLocationActive_ |= accepted;
  accepted ? Log::Info("RelayLocationManagerProvider - _isLocationActive")
           : Log::Info("RelayLocationManagerProvider - no source for location:{}", name);
  Settle(accepted ? LocationResult::Shown(location) : LocationResult::Failed(location));
  return promise;
}

void RelayLocationManagerProvider::Settle(const LocationResult& result) {
  // Takes the entry out before resolving, so a listener that asks for the same location again
  // starts afresh. If a nested request has already settled it, the error below is logged instead.
  if (const auto pending = locationResultPromises_.extract(result.location)) return pending.mapped().Resolve(result);
  Log::Error("RelayLocationManagerProvider.OnShown : location {} already ended with other reason.",
             result.location.Name());
}

void NullPopupHandle::Open(float) {
  Log::Info("NullPopupHandle.Open");
  // Result and then Closed, both before Open returns, so listeners must be attached beforehand.
  Result.Dispatch(LocationResult::Failed(Location));
  Closed.Dispatch(LocationResult::Failed(Location));
}

Promise<LocationResult> NullLocations::Show(const ApplicationLocation& location) {
  // Dispatches a close even though nothing opened, so anyone waiting for the signal can go on.
  ClosedSignal().Dispatch(LocationResult::Failed(location));
  return Promise<LocationResult>::Resolved(LocationResult::Failed(location));
}

}  // namespace nuvo
