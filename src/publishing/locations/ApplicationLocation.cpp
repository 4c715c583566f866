/*
 * Builds the game's own locations and keeps a list of each distinct name that passes through
 * NameToEvent. The constants are made by that same function while statics are initialised, so each
 * one enters the list as it is built.
 */
#include "publishing/locations/ApplicationLocation.h"

#include <algorithm>

namespace nuvo {
namespace {
// Must stay above the constants: statics in one source file are initialised from top to bottom,
// and each constant adds to this list while it is being built.
std::vector<ApplicationLocation> named;
}

// clang-format off
const ApplicationLocation
    ApplicationLocation::AppLoaded = NameToEvent(RelayLocation::sessionStart),
    ApplicationLocation::MoreApps = NameToEvent(RelayLocation::moreApps),
    ApplicationLocation::MoreAppsInSeries = NameToEvent("MoreAppsInSeries"),
    ApplicationLocation::Terminated = NameToEvent("SessionEnded"),
    ApplicationLocation::SceneStart = NameToEvent("SceneStart"),
    ApplicationLocation::SceneEnd = NameToEvent("SceneEnd"),
    ApplicationLocation::FocusGained = NameToEvent("FocusGained"),
    ApplicationLocation::FocusLost = NameToEvent("FocusLost"),
    ApplicationLocation::GameOver = NameToEvent("GameOver"),
    ApplicationLocation::LevelStart = NameToEvent("LevelStart"),
    ApplicationLocation::LevelEnd = NameToEvent("LevelEnd"),
    ApplicationLocation::GameStart = NameToEvent("GameStart"),
    ApplicationLocation::RewardedAds = NameToEvent("RewardedAds"),
    ApplicationLocation::Interstitial = NameToEvent(RelayLocation::interstitial),
    ApplicationLocation::BannerAds = NameToEvent("BannerAds"),
    ApplicationLocation::SceneTransitions = NameToEvent(RelayLocation::sceneTransitions);
// clang-format on

ApplicationLocation ApplicationLocation::NameToEvent(std::string_view name) {
  ApplicationLocation location;
  location.name_ = name;
  // The search compares names, so asking twice for "GameOver" leaves one entry and returns two
  // equal values.
  if (std::ranges::find(named, location) == named.end()) named.push_back(location);
  return location;
}

const std::vector<ApplicationLocation>& ApplicationLocation::Events() { return named; }

}  // namespace nuvo
