#pragma once

#include <string>

#include "engine/core/Describe.h"

namespace nuvo {

enum class SocialNetwork { NoNetwork, Facebook, GameCenter, PlayServices };
NUVO_ENUM(SocialNetwork, NoNetwork, Facebook, GameCenter, PlayServices);

/// One attempt to link a user of a social network to the player's account.
struct SocialConnectData {
  SocialNetwork network = SocialNetwork::NoNetwork;
  std::string email;
  std::string photoUrl;
  std::string userName;
  std::string userId;
  /// Never logged.
  std::string userToken;
  /// Set by SocialSync: the player has no id on this network yet.
  bool firstTimeConnect = false;
  bool initiatedByUser = false;
};

}  // namespace nuvo
