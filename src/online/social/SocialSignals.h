#pragma once

#include <memory>
#include <string>

#include "engine/flow/Signal.h"
#include "online/social/SocialConnectData.h"

namespace nuvo {

class Texture;

/// Whether the games service signed the player in, and the player's id there.
struct SocialServiceAuthenticateSignal : Signal<bool, std::string> {};
struct RequestShowAchievementsSignal : Signal<> {};
struct RequestShowLeaderboardSignal : Signal<> {};
struct ReportSocialProgressSignal : Signal<> {};

/// These six are for an ISocialNetworkService to raise.
struct SocialNetworkInitSignal : Signal<> {};
struct SocialNetworkLoginCompletedSignal : Signal<bool, std::string> {};
struct SocialNetworkUserEmailReadySignal : Signal<std::string> {};
struct SocialNetworkUserNameReadySignal : Signal<std::string> {};
/// A user's id and picture.
struct SocialNetworkPhotoSignal : Signal<std::string, std::shared_ptr<Texture>> {};
struct SocialNetworkAppRequestSignal : Signal<bool, std::string> {};

/// A login that the player started found the account linked already.
struct SocialNetworkServerVerificationCompleteSignal : Signal<SocialNetwork> {};
struct SocialSyncStartedSignal : Signal<> {};
/// An attempt to link ended without failure or a switch of account.
struct SocialSyncCompletedSignal : Signal<> {};
/// The address of the player's picture, after a synchronisation.
struct SocialImageReadySignal : Signal<std::string> {};

}  // namespace nuvo
