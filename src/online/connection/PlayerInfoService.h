#pragma once

#include <cstdint>
#include <cstdlib>
#include <string>

#include "data/settings/BRPlayerPrefs.h"

namespace nuvo {

/// The player's id on the game server, as the synchronisation stored it.
class PlayerInfoService {
 public:
  static constexpr const char* kKeyPlayerId = "playerId";
  /// The id of a device that has never logged in.
  static constexpr const char* kNoPlayer = "0";

  static std::string PlayerId() { return BRPlayerPrefs::GetValue(kKeyPlayerId, kNoPlayer); }
  /// 0 for an id that is no number.
  static int64_t NumericalPlayerId() { return std::strtoll(PlayerId().c_str(), nullptr, 10); }
};

}  // namespace nuvo
