#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Describe.h"

namespace nuvo {

struct LeaderboardPlayerData {
  int64_t playerId = 0;
  int score = 0;
  int rank = 0;
  std::string playerName;

  std::string ToString() const {
    return fmt::format("[LeaderboardPlayerData: playerId={}, score={}, rank={}, playerName={}]", playerId, score, rank,
                       playerName);
  }
};
NUVO_RECORD(LeaderboardPlayerData, playerId, score, rank, playerName);

struct EventLeaderboardData {
  /// The player's; -1 when it is not known.
  int rank = -1;
  std::vector<LeaderboardPlayerData> leaderboardData;
  /// The answer, when the request failed and the leaderboard is empty for that reason.
  std::optional<std::string> failure;
};

}  // namespace nuvo
