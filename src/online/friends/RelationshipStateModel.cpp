/*
 * Answers questions about the player's friends from the synchronised records and announces when
 * new ones arrive. Lookups by id go through Friend, which replaces a missing record with a default
 * one, so callers need no check of their own.
 */
#include "online/friends/RelationshipStateModel.h"

#include "data/database/StoredRecord.h"
#include "engine/core/Log.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

NUVO_STORED_RECORD(RelationshipStateData);

std::string SocialNetworkData::ToString() const { return fmt::format("{}:{}", EnumName(type), id); }

std::string RelationshipStateData::ToLogString() const {
  return fmt::format(
      "[RelationshipStateData: id={}, socialNetworks={}, name={}, progress={}, image={}, requestCount={}, "
      "timeFromLastRequest={}]",
      id, ICollectionExtensions::ArrayString(socialNetworks), name, LogText(progress), LogText(image), requestCount,
      timeFromLastRequest);
}

std::optional<std::string> RelationshipStateModel::GetFriendFBNetworkId(std::string_view id) const {
  const std::vector<SocialNetworkData> accounts = Friend(id).socialNetworks;
  // Also the way out for an unknown friend, whose blank record has no accounts.
  if (accounts.empty()) return std::nullopt;
  Log::Info("Friend State {}", accounts.front().id);
  return accounts.front().id;
}

// One pass keeps the lowest score at or above the player's and the highest below it. With a player
// at 500 and friends at 900, 600 and 300, ahead ends at 600 and behind at 300, and 600 is
// returned. A friend with an equal score counts as ahead.
std::optional<RelationshipStateData> RelationshipStateModel::GetNextFriendByScore() const {
  const RelationshipStateData *ahead = nullptr, *behind = nullptr;
  for (const RelationshipStateData& each : sharedStateItems_) {
    const int score = each.progress.topScore;
    if (score >= progressStateModel->GetTopScore()) {
      if (!ahead || score <= ahead->progress.topScore) ahead = &each;
    } else if (!behind || score > behind->progress.topScore) {
      behind = &each;
    }
  }
  if (ahead || behind) return ahead ? *ahead : *behind;
  Log::Info("RelationshipStateModel.GetNextFriendByScore - Could not find any friends");
  return std::nullopt;
}

bool RelationshipStateModel::ValidateAfterSync() {
  Log::Info("Received new relationship data");
  relationshipsUpdateSignal->Dispatch();
  return true;
}

RelationshipStateData RelationshipStateModel::Friend(std::string_view id) const {
  return GetSharedStateItem(id).value_or(RelationshipStateData{});
}

}  // namespace nuvo
