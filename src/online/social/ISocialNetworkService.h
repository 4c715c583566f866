/*
 * Defines what the game may ask of a social network. The const queries return the current state at
 * once, while the requests return nothing, so their outcome has to arrive by signal.
 */
#pragma once

#include <string>
#include <vector>

namespace nuvo {

/// The login to a social network. A provider reports through the signals of SocialSignals.h.
class ISocialNetworkService {
 public:
  virtual ~ISocialNetworkService() = default;

  virtual bool IsInitialized() const = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::string UserId() const = 0;
  virtual std::string AppId() const = 0;
  // Ends up in SocialConnectData::userToken, which must stay out of the logs.
  virtual std::string UserToken() const = 0;
  virtual std::string UserName() const = 0;
  virtual std::string Email() const = 0;
  virtual std::string PhotoUrl() const = 0;

  virtual void Init() = 0;
  virtual void Login() = 0;
  virtual void Logout() = 0;
  virtual void GetFriendList() = 0;
  virtual void Publish() = 0;
  // The picture is raised together with the user's id, which tells the answers to several requests
  // apart.
  virtual void RequestPhoto(const std::string& id, int width, int height) = 0;
  virtual void FacebookNotificationRequest(const std::string& message, const std::string& title,
                                           const std::string& data, const std::vector<std::string>& recipients) = 0;
  virtual void GetPermissions() = 0;
  virtual void InviteFriends() = 0;
};

}  // namespace nuvo
