/*
 * Describes a timed event as a record of the table event_config and gives access to its parts by
 * event id. The getters go through GetConfig, which answers for an unknown id too, so EventExists
 * is what tells such an id from an event that is over. Texts and lists come as references into the
 * configuration, but prizes come as sorted copies.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/elements/GameElementData.h"
#include "data/elements/GenericPropertyData.h"
#include "data/items/AssetData.h"
#include "data/models/ConfigModel.h"
#include "data/time/IEventSchedule.h"

namespace nuvo {

struct EventPrizeData {
  GameElementData prize{.type = GameElementType::Item};
  /// The rank or the score that earns it.
  int value = 0;

  std::string ToString() const;
};
// Lists the fields of the record; a new field has to be added here as well.
NUVO_RECORD(EventPrizeData, prize, value);

/// A timed competition.
struct EventConfigData {
  std::string id;
  std::string name;
  std::string description;
  std::string objectiveId;
  /// On the game's clock.
  DateTime startTime = kMinDateTime, endTime = kMinDateTime;
  // EventSystemService picks one of these at random, and returns an empty text when there are
  // none.
  std::vector<std::string> levels;
  std::vector<std::string> affinityItems;
  // Need not be in order, because GetRankPrizes sorts them by value.
  std::vector<EventPrizeData> rankPrizes;
  std::vector<EventPrizeData> progressionPrizes;
  /// The banner, then the prize's picture.
  std::vector<AssetData> assets;
  GenericProperties properties;
  GameElements restrictions;

  static const char* GetTableName() { return "event_config"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(EventConfigData, id, name, description, objectiveId, startTime, endTime, levels, affinityItems, rankPrizes,
            progressionPrizes, assets, properties, restrictions);

/// An unknown id is logged, and reads as an empty event that ended long ago.
class EventConfigModel : public ConfigModel<EventConfigData>, public IEventSchedule {
 public:
  // Ask this first where an unknown event must not pass for an ended one, as GetEndedEvents does.
  bool EventExists(std::string_view id) const { return FindConfig(id) != nullptr; }

  // The reference points into the configuration, so copy a text that must outlast it.
  const std::string& GetName(std::string_view id) const { return GetConfig(id).name; }
  const std::string& GetDescription(std::string_view id) const { return GetConfig(id).description; }
  const std::vector<std::string>& GetLevels(std::string_view id) const { return GetConfig(id).levels; }
  const std::vector<std::string>& GetAffinityItems(std::string_view id) const { return GetConfig(id).affinityItems; }
  const std::vector<AssetData>& GetAssets(std::string_view id) const { return GetConfig(id).assets; }
  const GenericProperties& GetProperties(std::string_view id) const { return GetConfig(id).properties; }
  const GameElements& GetRestrictions(std::string_view id) const { return GetConfig(id).restrictions; }
  // For an unknown id this is the empty event's kMinDateTime, which lies before any present time.
  DateTime GetEventEndDate(std::string_view id) const override { return GetConfig(id).endTime; }

  /// The best first: the highest score, the lowest rank.
  std::vector<EventPrizeData> GetProgressionPrizes(std::string_view eventId) const;
  std::vector<EventPrizeData> GetRankPrizes(std::string_view eventId) const;
};

}  // namespace nuvo
