#pragma once

#include <string>
#include <string_view>

#include "data/elements/GenericPropertyData.h"
#include "data/items/AssetData.h"
#include "data/models/StateModel.h"
#include "online/social/SocialConnectData.h"

namespace nuvo {

struct SocialImageReadySignal;

struct SocialStateData {
  std::string playerId;
  std::string playerName;
  std::string facebookId;
  std::string facebookName;
  std::string gameCenterId;
  std::string googlePlayId;
  std::string email;
  /// Its value is the picture's address.
  AssetData profileImage{.assetType = AssetType::String};
  GenericProperties properties;

  static const char* GetStateName() { return "socialState"; }
  /// Case matters; any other text gives NoNetwork.
  static SocialNetwork GetNetworkFromString(std::string_view name);
  /// Empty when that network was never linked.
  std::string GetNetworkUserId(SocialNetwork network) const;
  std::string ToLogString() const;
};
NUVO_RECORD(SocialStateData, playerId, playerName, facebookId, facebookName, gameCenterId, googlePlayId, email,
            profileImage, properties);

/// Who the player is, on the game server and on each network. Every change is saved, and answers whether it was.
class SocialStateModel : public StateModel<SocialStateData> {
 public:
  const std::string& GetPlayerId() const { return data_.playerId; }
  const std::string& GetPlayerName() const { return data_.playerName; }
  const std::string& GetFacebookId() const { return data_.facebookId; }
  const std::string& GetFacebookName() const { return data_.facebookName; }
  const std::string& GetGameCenterId() const { return data_.gameCenterId; }
  const std::string& GetGooglePlayId() const { return data_.googlePlayId; }
  const std::string& GetEmail() const { return data_.email; }
  std::string GetNetworkUserId(SocialNetwork network) const { return data_.GetNetworkUserId(network); }

  bool SetPlayerId(std::string_view id) { return Set(data_.playerId, id); }
  bool SetPlayerName(std::string_view name) { return Set(data_.playerName, name); }
  bool SetFacebookId(std::string_view id) { return Set(data_.facebookId, id); }
  bool SetFacebookName(std::string_view name) { return Set(data_.facebookName, name); }
  bool SetGameCenterId(std::string_view id) { return Set(data_.gameCenterId, id); }
  bool SetGooglePlayId(std::string_view id) { return Set(data_.googlePlayId, id); }
  bool SetEmail(std::string_view email) { return Set(data_.email, email); }
  bool SetNetworkUserId(SocialNetwork network, std::string_view id);

  bool HasProfileImage() const { return !data_.profileImage.value.empty(); }
  AssetData GetProfileImage() const { return data_.profileImage; }
  /// Takes only an asset of type Image.
  bool SetProfileImage(AssetData image);

  /// A preference, which stays on this device.
  static bool WaitingForSocialLogin();
  static void SetWaitingForSocialLogin(bool waiting);

 private:
  void PerformAfterSync() override;
  bool Set(std::string& field, std::string_view value);

  Inject<SocialImageReadySignal> socialImageReadySignal{this};
};

}  // namespace nuvo
