/*
 * Carries sign-in results from the social services to the player's account. SocialServiceEvents
 * turns the games service's result into a signal, and the two authenticate commands collect the
 * user's data and pass it to SocialSync, which does the linking. The remaining commands hand a
 * single call on to a service or model.
 */
#include "online/social/SocialCommands.h"

#include "engine/platform/Application.h"
#include "kernel/log/CoreLogger.h"
#include "online/social/ISocialNetworkService.h"
#include "online/social/ISocialService.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "online/social/SocialSync.h"
#include "util/LogText.h"

namespace nuvo {

void SocialServiceEvents::OnInjected() {
  // A sign-in that is already complete may have raised its event before this object listened, so
  // it is reported directly.
  if (socialService->IsAuthenticated())
    OnAuthenticate(true);
  else
    socialService->onAuthenticateEvent.ListenOnce(this, &SocialServiceEvents::OnAuthenticate);
}

void SocialServiceEvents::OnAuthenticate(bool result) {
  CoreLogger::LogDebug("SocialServiceEvents", "OnAuthenticate {}", LogText(result));
  authenticateSignal->Dispatch(result, socialService->SocialId());
}

void SocialServiceAuthenticateCommand::Execute() {
  CoreLogger::LogDebug("SocialServiceAuthenticateCommand", "Execute IsAuthenticated:{} SocialId:{}",
                       LogText(socialService->IsAuthenticated()), socialService->SocialId());
  // A failed sign-in leaves no user to link.
  if (!socialService->IsAuthenticated()) return;
  const bool android = Application::kPlatform == RuntimePlatform::Android;
  // Leaves initiatedByUser at false, unlike the Facebook login below.
  socialSync->ConnectToNetwork({.network = android ? SocialNetwork::PlayServices : SocialNetwork::GameCenter,
                                .userId = socialService->SocialId()});
}

void SocialNetworkAuthenticateCommand::Execute() {
  CoreLogger::LogDebug(LoggerModules::SocialServices, "Execute IsLoggedIn {}", LogText(*isLoggedIn));
  // Must come before the check, so that a failed login ends the waiting as well.
  SocialStateModel::SetWaitingForSocialLogin(false);
  if (!*isLoggedIn) return;
  // Reads the user from the provider at this moment, so the provider must have the details ready
  // by the time the command runs.
  socialSync->ConnectToNetwork({.network = SocialNetwork::Facebook,
                                .email = socialNetwork->Email(),
                                .photoUrl = socialNetwork->PhotoUrl(),
                                .userName = socialNetwork->UserName(),
                                .userId = socialNetwork->UserId(),
                                .userToken = socialNetwork->UserToken(),
                                .initiatedByUser = true});
}

void SocialNetworkUserEmailReadyCommand::Execute() { socialStateModel->SetEmail(*email); }

void ShowAchievementsCommand::Execute() {
  CoreLogger::LogDebug("AchievementsButtonCommand", "Execute");
  socialService->ShowAchievements();
}

void ShowLeaderboardButtonCommand::Execute() {
  CoreLogger::LogDebug("ShowLeaderboardCommand", "Execute");
  socialService->ShowLeaderboard();
}

}  // namespace nuvo
