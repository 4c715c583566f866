#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/AssetData.h"
#include "data/models/SharedStateModel.h"
#include "data/progress/ProgressStateModel.h"
#include "online/social/SocialConnectData.h"

namespace nuvo {

struct SocialNetworkData {
  SocialNetwork type = SocialNetwork::NoNetwork;
  std::string id;

  std::string ToString() const;
};
NUVO_RECORD(SocialNetworkData, type, id);

/// A friend, as the game server knows them.
struct RelationshipStateData {
  /// The friend's player id.
  std::string id;
  /// The first is taken as the Facebook account.
  std::vector<SocialNetworkData> socialNetworks;
  std::string name;
  ProgressStateData progress;
  AssetData image;
  int requestCount = 0;
  std::string timeFromLastRequest;

  static const char* GetTableName() { return "relationship_state"; }
  const std::string& GetId() const { return id; }
  std::string ToLogString() const;
};
NUVO_RECORD(RelationshipStateData, id, socialNetworks, name, progress, image, requestCount, timeFromLastRequest);

/// A synchronisation changed the list of friends.
struct RelationshipsUpdateSignal : Signal<> {};

/// An unknown friend reads as a blank one.
class RelationshipStateModel : public SharedStateModel<RelationshipStateData> {
 public:
  int GetFriendCount() const { return int(sharedStateItems_.size()); }
  std::string GetFriendName(std::string_view id) const { return Friend(id).name; }
  int GetFriendMaxLevel(std::string_view id) const { return Friend(id).progress.maxLevel; }
  int GetFriendTopScore(std::string_view id) const { return Friend(id).progress.topScore; }
  /// The picture's address.
  std::string GetFriendImage(std::string_view id) const { return Friend(id).image.value; }
  std::optional<std::string> GetFriendFBNetworkId(std::string_view id) const;

  /// The friend to beat next; when the player leads, the closest behind.
  std::optional<RelationshipStateData> GetNextFriendByScore() const;

 private:
  bool ValidateAfterSync() override;
  RelationshipStateData Friend(std::string_view id) const;

  Inject<ProgressStateModel> progressStateModel{this};
  Inject<RelationshipsUpdateSignal> relationshipsUpdateSignal{this};
};

}  // namespace nuvo
