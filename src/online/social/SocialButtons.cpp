/*
 * Handles clicks on the share, login, invite, achievement and leaderboard buttons. The first three
 * call their service directly. The last two share the steps of GamesServiceButtonView, first the
 * connection and then the sign-in, and dispatch a signal only when both hold, leaving it to others
 * to open the screen.
 */
#include "online/social/SocialButtons.h"

#include "data/settings/GeneralParameterConfigModel.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "online/connection/NetworkCheck.h"
#include "online/social/IShareService.h"
#include "online/social/ISocialNetworkService.h"
#include "online/social/ISocialService.h"
#include "online/social/SocialSignals.h"
#include "online/social/SocialStateModel.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundMapping.h"
#include "util/LogText.h"

namespace nuvo {
namespace {

constexpr bool kOnIPhone = Application::kPlatform == RuntimePlatform::IPhone;

}  // namespace

NUVO_COMPONENT(ShareButtonView, OnClick);
NUVO_COMPONENT(FacebookLoginButtonView, HideAfterLogin, DisableAfterLogin, Login, OnLogin);
NUVO_COMPONENT(InviteFriendsButtonView, OnClick);
NUVO_COMPONENT(AchievementsButtonView, OnClick);
NUVO_COMPONENT(LeaderboardButtonView, OnClick);

void ShareButtonView::OnClick() {
  Log::Info("{}: OnClick", Tag());
  if (!networkCheck->HasInternetConnection()) return networkCheck->ShowNoConnectionPopup();
  // Every platform but the iPhone gets the Google Play address. The texts come from the game's
  // parameters, with an empty string as the fallback.
  shareService->ShareWithImage(parameters->GetString("ShareSubject", ""), parameters->GetString("ShareBodyText", ""),
                               parameters->GetString(kOnIPhone ? "iOSAppStoreUrl" : "GooglePlayAppStoreUrl", ""),
                               parameters->GetString("ShareHeadLine", ""));
}

void FacebookLoginButtonView::Login() {
  if (IsLoggedInAndVerified()) return Log::Info("already logged in");
  socialNetwork->Login();
}

// Hiding wins: with both flags set, the node is switched off and the button's interactable flag is
// left alone.
void FacebookLoginButtonView::OnLogin(SocialNetwork) {
  if (HideAfterLogin)
    GetNode().SetActive(false);
  else if (DisableAfterLogin)
    Get<Button>()->interactable = false;
}

bool FacebookLoginButtonView::IsLoggedInAndVerified() const {
  Log::Info("socialNetwork.IsLoggedIn? {}, user id: {}", LogText(socialNetwork->IsLoggedIn()), socialNetwork->UserId());
  Log::Info("socialStateModel.GetState().facebookId? {}", socialStateModel->GetFacebookId());
  // Being logged in isn't enough. If the network's user is "7" and the account is linked to "9",
  // this is false and Login asks the network again.
  return socialNetwork->IsLoggedIn() && socialNetwork->UserId() == socialStateModel->GetFacebookId();
}

void InviteFriendsButtonView::OnClick() {
  // A click while logged out only starts the login; the invitation takes another click.
  if (socialNetwork->IsLoggedIn()) return socialNetwork->InviteFriends();
  Log::Info("InviteFriendsButtonView - User not authenticated to social network, attempting to log in");
  socialNetwork->Login();
}

bool GamesServiceButtonView::ClickOnline() {
  // Comes before the check, so the click is heard offline too.
  soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, SoundLayer::Main, false);
  if (networkCheck->HasInternetConnection()) return true;
  networkCheck->ShowNoConnectionPopup();
  return false;
}

bool GamesServiceButtonView::RequireSignIn() {
  if (socialService->IsAuthenticated()) return true;
  // The answer is false even if the sign-in then succeeds, so the player has to click again to
  // open the screen.
  socialService->Authenticate();
  if (kOnIPhone) networkCheck->ShowNoSocialServicePopup();
  return false;
}

void AchievementsButtonView::OnClick() {
  Log::Info("AchievementsButton.OnClick");
  // The order matters: offline, the second check is skipped and no sign-in is attempted.
  if (ClickOnline() && RequireSignIn()) showSignal->Dispatch();
}

void LeaderboardButtonView::OnClick() {
  Log::Info("LeaderBoardButton.OnClick");
  if (!ClickOnline()) return;
  Log::Info("PassedConnectionCheck");
  if (!RequireSignIn()) return;
  Log::Info("LeaderBoardButton.IsAuthenticated");
  showSignal->Dispatch();
}

}  // namespace nuvo
