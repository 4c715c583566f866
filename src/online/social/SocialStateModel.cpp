#include "online/social/SocialStateModel.h"

#include "data/database/StoredRecord.h"
#include "data/settings/BRPlayerPrefs.h"
#include "engine/core/Log.h"
#include "online/social/SocialSignals.h"
#include "util/CollectionExtensions.h"

namespace nuvo {
namespace {

constexpr std::string_view kWaitingKey = "WaitingForSocialLogin";

/// Null for NoNetwork.
std::string SocialStateData::* IdField(SocialNetwork network) {
  switch (network) {
    case SocialNetwork::Facebook:
      return &SocialStateData::facebookId;
    case SocialNetwork::GameCenter:
      return &SocialStateData::gameCenterId;
    case SocialNetwork::PlayServices:
      return &SocialStateData::googlePlayId;
    default:
      return nullptr;
  }
}

}  // namespace

NUVO_STORED_RECORD(SocialStateData);

SocialNetwork SocialStateData::GetNetworkFromString(std::string_view name) {
  return ParseEnum<SocialNetwork>(name).value_or(SocialNetwork::NoNetwork);
}

std::string SocialStateData::GetNetworkUserId(SocialNetwork network) const {
  const auto field = IdField(network);
  return field ? this->*field : "";
}

std::string SocialStateData::ToLogString() const {
  return fmt::format(
      "SocialStateData: PlayerID: {}, PlayerName: {}, FacebookId: {}, FacebookName: {}, GameCenterId: {}, "
      "GooglePlayeId:{}, Properties: {}",
      playerId, playerName, facebookId, facebookName, gameCenterId, googlePlayId,
      ICollectionExtensions::ArrayString(properties));
}

bool SocialStateModel::SetNetworkUserId(SocialNetwork network, std::string_view id) {
  const auto field = IdField(network);
  return field && Set(data_.*field, id);
}

bool SocialStateModel::SetProfileImage(AssetData image) {
  if (image.assetType != AssetType::Image) {
    Log::Error("ProfileImage needs to be of type Image.");
    return false;
  }
  data_.profileImage = std::move(image);
  return Save();
}

bool SocialStateModel::WaitingForSocialLogin() { return BRPlayerPrefs::GetValue(kWaitingKey, false); }

void SocialStateModel::SetWaitingForSocialLogin(bool waiting) { BRPlayerPrefs::SetValue(kWaitingKey, waiting); }

void SocialStateModel::PerformAfterSync() {
  if (HasProfileImage()) socialImageReadySignal->Dispatch(data_.profileImage.value);
}

bool SocialStateModel::Set(std::string& field, std::string_view value) {
  field = value;
  return Save();
}

}  // namespace nuvo
