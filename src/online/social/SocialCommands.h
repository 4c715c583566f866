#pragma once

#include <string>

#include "engine/flow/Command.h"

namespace nuvo {

class ISocialNetworkService;
class ISocialService;
class SocialStateModel;
class SocialSync;
struct SocialServiceAuthenticateSignal;

/// Turns the first sign-in result of the games service into a signal.
class SocialServiceEvents : public Injectable {
 private:
  void OnInjected() override;
  void OnAuthenticate(bool result);

  Inject<ISocialService> socialService{this};
  Inject<SocialServiceAuthenticateSignal> authenticateSignal{this};
};

/// Links the user of the games service to the player's account.
class SocialServiceAuthenticateCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<ISocialService> socialService{this};
  Inject<SocialSync> socialSync{this};
};

/// The same for the user of the social network.
class SocialNetworkAuthenticateCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<bool> isLoggedIn{this};
  Inject<ISocialNetworkService> socialNetwork{this};
  Inject<SocialSync> socialSync{this};
};

class SocialNetworkUserEmailReadyCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<std::string> email{this};
  Inject<SocialStateModel> socialStateModel{this};
};

class ShowAchievementsCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<ISocialService> socialService{this};
};

class ShowLeaderboardButtonCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<ISocialService> socialService{this};
};

/// This game has nothing to do at these three moments.
struct OnSocialNetworkInitCommand : Command {
  void Execute() override {}
};
struct SocialNetworkAppRequestResultCommand : Command {
  void Execute() override {}
};
struct HandleSocialServerVerificationCompleteCommand : Command {
  void Execute() override {}
};

}  // namespace nuvo
