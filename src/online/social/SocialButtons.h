#pragma once

#include "online/social/SocialConnectData.h"
#include "presentation/views/GameView.h"

/// Content binds each of these to the Button of its node.
namespace nuvo {

class GeneralParameterConfigModel;
class IShareService;
class ISocialNetworkService;
class ISocialService;
class NetworkCheck;
class SocialStateModel;
class SoundManager;
struct RequestShowAchievementsSignal;
struct RequestShowLeaderboardSignal;

class ShareButtonView : public MainView {
 public:
  void OnClick();

 private:
  Inject<IShareService> shareService{this};
  Inject<GeneralParameterConfigModel> parameters{this};
  Inject<NetworkCheck> networkCheck{this};
};

class FacebookLoginButtonView : public MainView {
 public:
  bool HideAfterLogin = true;
  bool DisableAfterLogin = false;

  void Login();
  /// Applies the look for after the login.
  void OnLogin(SocialNetwork network);
  /// Whether the network's user is the one that the player's account is linked to.
  bool IsLoggedInAndVerified() const;

 private:
  Inject<ISocialNetworkService> socialNetwork{this};
  Inject<SocialStateModel> socialStateModel{this};
};

class InviteFriendsButtonView : public MainView {
 public:
  void OnClick();

 private:
  Inject<ISocialNetworkService> socialNetwork{this};
};

/// Opens a screen of the games service, or signs the player in first.
class GamesServiceButtonView : public MainView {
 protected:
  /// Plays the click. When offline, it says so and answers false.
  bool ClickOnline();
  /// When the player is not signed in, it starts that and answers false.
  bool RequireSignIn();

 private:
  Inject<ISocialService> socialService{this};
  Inject<NetworkCheck> networkCheck{this};
  Inject<SoundManager> soundManager{this};
};

class AchievementsButtonView : public GamesServiceButtonView {
 public:
  void OnClick();

 private:
  Inject<RequestShowAchievementsSignal> showSignal{this};
};

class LeaderboardButtonView : public GamesServiceButtonView {
 public:
  void OnClick();

 private:
  Inject<RequestShowLeaderboardSignal> showSignal{this};
};

}  // namespace nuvo
