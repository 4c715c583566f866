#pragma once

#include <string>

#include "engine/flow/Signal.h"
#include "online/social/SocialConnectData.h"

namespace nuvo {

/// Why the synchronisation last went on hold.
enum class FlowDisconnectReason {
  Undefined,
  NoInternet,
  CantReachServer,
  ServerInternalError,
  ExpiredToken,
  SwitchUser,
  ClientUpdateStarted
};

/// The player behind a social account.
struct NewSocialPlayerData {
  std::string id;
  std::string name;
  int level = 0;
  SocialNetwork socialType = SocialNetwork::NoNetwork;
};

struct ConnectionDisconnectedSignal : Signal<FlowDisconnectReason> {};
struct ConnectionAllowUserToSwitchUserSignal : Signal<NewSocialPlayerData> {};
struct ConnectionAllowUserToStartNewGameSignal : Signal<NewSocialPlayerData> {};
struct ServerResponseSignal : Signal<std::string> {};

}  // namespace nuvo
