#pragma once

#include <map>

#include "engine/core/Describe.h"
#include "engine/core/Json.h"
#include "engine/flow/Signal.h"

namespace nuvo {

/// Who has asked for the game's music to pause; it goes on when the last of them has let go.
class BRPSoundMgr {
 public:
  enum class Caller { INTERSTITIAL, REWARDED_ADS, BANNERS, OPEN_ADS, REWARDED_INTER };
  BOOST_DESCRIBE_NESTED_ENUM(Caller, INTERSTITIAL, REWARDED_ADS, BANNERS, OPEN_ADS, REWARDED_INTER)

  void PauseGameMusic(bool pause, Caller caller);

 private:
  std::map<Caller, bool> paused_;
};

/// The game's side of the native publishing SDK as a whole. Like every facade here: `Service<BRPCore>()`.
class BRPCore {
 public:
  /// Makes the node that hears the SDK's messages, then starts the SDK. Once a run.
  void Setup();
  /// True when the SDK has used the back key for a dialog of its own.
  bool OnBackPressed();
  bool IsConnectedToTheInternet();

  BRPSoundMgr sound;
  /// As it was stored at Setup. The game reports no progression.
  int gameProgressionLevel = 0;
  Signal<bool> PauseGameMusicEvent;
  Signal<> OnNewBRPSessionEvent;
  Signal<Json> OnRemoteConfigUpdateEvent;
  Signal<> OnPopupShownEvent, OnPopupClosedEvent;

 private:
  bool isSetUp_ = false;
};

}  // namespace nuvo
