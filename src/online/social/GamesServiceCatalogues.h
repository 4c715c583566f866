#pragma once

#include <string>
#include <string_view>

#include "data/models/ConfigModel.h"
#include "engine/platform/Application.h"

/// The games service knows achievements and leaderboards by ids that differ from store to store.
namespace nuvo {

struct AchievementsConfigData {
  std::string id;
  std::string name;
  std::string achievementId;
  int progress = 0;
  /// "google", "ios" or "all".
  std::string store;

  static const char* GetTableName() { return "achievement_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(AchievementsConfigData, id, name, achievementId, progress, store);

struct LeaderboardConfigData {
  std::string id;
  std::string name;
  std::string leaderboardId;
  std::string store;

  static const char* GetTableName() { return "leaderboard_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(LeaderboardConfigData, id, name, leaderboardId, store);

template <class Data>
class StoreCatalogue : public ConfigModel<Data> {
 public:
  static std::string_view GetStoreType() {
    return Application::kPlatform == RuntimePlatform::Android ? "google" : "ios";
  }

 protected:
  /// From the first record of that name that holds for this store; empty when there is none.
  std::string PlatformId(std::string_view name, std::string Data::* field) const {
    for (const Data& record : this->configs_)
      if (record.name == name && (record.store == GetStoreType() || record.store == "all")) return record.*field;
    return "";
  }
};

class AchievementsConfigModel : public StoreCatalogue<AchievementsConfigData> {
 public:
  std::string GetAchievementId(std::string_view name) const {
    return PlatformId(name, &AchievementsConfigData::achievementId);
  }
};

class LeaderboardConfigModel : public StoreCatalogue<LeaderboardConfigData> {
 public:
  std::string GetLeaderboardId(std::string_view name) const {
    return PlatformId(name, &LeaderboardConfigData::leaderboardId);
  }
};

}  // namespace nuvo
