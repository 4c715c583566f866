#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/elements/GameElementData.h"
#include "data/elements/GenericPropertyData.h"
#include "data/models/ConfigModel.h"

namespace nuvo {

struct RankConfigData {
  std::string id;
  /// The rank's number.
  int index = 0;
  std::string name;
  /// The rank is reached with more experience than this.
  int xp = 0;
  std::string rankUpTextId;
  GameElements restrictions;
  GenericProperties properties;

  static const char* GetTableName() { return "rank_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(RankConfigData, id, index, name, xp, rankUpTextId, restrictions, properties);

class RankConfigModel : public ConfigModel<RankConfigData> {
 public:
  /// The rank with the largest threshold strictly below `xp`; of equals, the one stored last.
  std::optional<RankConfigData> GetRankForXp(int xp) const;
  std::optional<RankConfigData> GetRank(std::string_view id) const { return CopyOf(FindConfig(id)); }
  std::vector<RankConfigData> GetRanks() const { return ByIndex(); }

  const std::string& GetName(std::string_view id) const { return GetConfig(id).name; }
  int GetXp(std::string_view id) const { return GetConfig(id).xp; }
  const std::string& GetRankUpTextId(std::string_view id) const { return GetConfig(id).rankUpTextId; }
  int GetIndex(std::string_view id) const { return GetConfig(id).index; }
  const GameElements& GetRestrictions(std::string_view id) const { return GetConfig(id).restrictions; }
};

}  // namespace nuvo
