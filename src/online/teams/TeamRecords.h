#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/elements/GenericPropertyData.h"
#include "data/items/AssetData.h"

namespace nuvo {

struct TeamInfo {
  std::string id;
  std::string name;
  int fansCount = 0;
  std::string countryId;
  std::vector<AssetData> assets;

  std::string ToString() const;
};
NUVO_RECORD(TeamInfo, id, name, fansCount, countryId, assets);

enum class TeamMedalType { gold, silver, bronze };
NUVO_ENUM(TeamMedalType, gold, silver, bronze);

/// A team, as the server lists it.
struct TeamData {
  std::string id;
  TeamInfo teamInfo;
  int fansCount = 0;
  int score = 0;
  int rankChange = 0;
  GenericProperties properties;

  /// A blank one when there is none of that id.
  GenericPropertyData GetProperty(std::string_view propertyId) const;
  int GetMedals(TeamMedalType medalType) const;
  /// Its JSON, as for the other records here.
  std::string ToString() const;
};
NUVO_RECORD(TeamData, id, teamInfo, fansCount, score, rankChange, properties);

/// One player's membership of a team.
struct TeamStateData {
  TeamInfo teamInfo;
  int64_t id = 0;
  int score = 0;
  int fansCount = 0;
  std::string playerName;
  std::string playerImage;

  static const char* GetStateName() { return "teamState"; }
};
NUVO_RECORD(TeamStateData, teamInfo, id, score, fansCount, playerName, playerImage);

/// The ids of the leaders.
struct TopData {
  std::vector<std::string> topPlayers;
  std::vector<std::string> topTeams;
};
NUVO_RECORD(TopData, topPlayers, topTeams);

struct RankChange {
  int playerRank = 0, previousPlayerRank = 0, teamRank = 0, previousTeamRank = 0;

  bool IsPlayerRankChanged() const { return playerRank != previousPlayerRank; }
  bool IsTeamRankChanged() const { return teamRank != previousTeamRank; }
  std::string ToString() const;
};
NUVO_RECORD(RankChange, teamRank, previousTeamRank, playerRank, previousPlayerRank);

}  // namespace nuvo
