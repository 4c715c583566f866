/*
 * Identifies places in the game by name and describes what happened when one was loaded, shown or
 * closed. A location is a plain value around a string, so any name can become one, and two made
 * from the same name are equal. The outcome travels as a LocationResult, built by one of three
 * factories and carried by a signal type for each event.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/flow/Signal.h"

namespace nuvo {

/// A named place in the game's flow where the publisher may show something. One without a name stands for none.
class ApplicationLocation {
 public:
  static const ApplicationLocation AppLoaded, MoreApps, MoreAppsInSeries, Terminated, SceneStart, SceneEnd, FocusGained,
      FocusLost, GameOver, LevelStart, LevelEnd, GameStart, RewardedAds, Interstitial, BannerAds, SceneTransitions;

  // Makes a location from any name and adds it to Events() if it is new there.
  static ApplicationLocation NameToEvent(std::string_view name);
  /// Every location named so far.
  static const std::vector<ApplicationLocation>& Events();

  const std::string& Name() const { return name_; }
  // Compares the names, which gives both equality and the ordering that lets a location be a
  // std::map key.
  auto operator<=>(const ApplicationLocation&) const = default;

 private:
  std::string name_;
};

/// The SDK's own names for locations.
namespace RelayLocation {
inline constexpr std::string_view sessionStart = "sessionStart", moreApps = "moreApps",
                                  moreAppsInThisSeries = "moreAppsInThisSeries", preLevel = "preLevel",
                                  sceneTransitions = "sceneTransitions", xmlMarketingHook1 = "xmlMarketingHook1",
                                  xmlMarketingHook2 = "xmlMarketingHook2", xmlMarketingHook3 = "xmlMarketingHook3",
                                  xmlMarketingHook4 = "xmlMarketingHook4", xmlMarketingHook5 = "xmlMarketingHook5",
                                  postLevel = "postLevel", replayLevel = "replayLevel", interstitial = "interstitial",
                                  retry = "retry", fail = "fail", achievementWon = "achievementWon",
                                  backToMainMenu = "backToMainMenu", genericLocation = "genericLocation",
                                  inScene = "inScene";
}

struct LocationResult {
  ApplicationLocation location;
  bool sourceAssigned = false;
  bool success = false;
  bool playsMusic = false;
  /// Why it failed, where that is known.
  std::string message;

  static LocationResult Shown(ApplicationLocation location) { return {std::move(location), true, true}; }
  // Leaves all three flags false, so success tells a failure from the other two outcomes. The
  // message may stay empty.
  static LocationResult Failed(ApplicationLocation location, std::string message = "") {
    return {.location = std::move(location), .message = std::move(message)};
  }
  // Sets success and playsMusic but not sourceAssigned, whereas Shown sets sourceAssigned and
  // success but not playsMusic.
  static LocationResult LoadedOrClosed(ApplicationLocation location) {
    return {std::move(location), false, true, true};
  }
};

struct LocationLoadedSignal : Signal<LocationResult> {};
struct LocationShownSignal : Signal<LocationResult> {};
struct LocationClosedSignal : Signal<LocationResult> {};

}  // namespace nuvo
