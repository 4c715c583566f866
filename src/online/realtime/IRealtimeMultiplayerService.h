#pragma once

#include <string>
#include <string_view>

namespace nuvo {

/// The way into real-time multiplayer matches. This game has none: a game that does binds a provider for it.
class IRealtimeMultiplayerService {
 public:
  virtual ~IRealtimeMultiplayerService() = default;

  virtual void Init() = 0;
  virtual void ShowMatchmakerWithMinMaxPlayers(int minPlayers, int maxPlayers) = 0;
  virtual void StartQuickMatch(int minPlayers, int maxPlayers) = 0;
  virtual void DisconnectFromMatch() = 0;
  virtual std::string SendRawMessageToAllPeers(std::string_view bytes, bool reliably) = 0;
  virtual bool IsMaster() const = 0;
};

/// Turn-based matches have no members in this game.
class TurnedBasedMatchManager {};

}  // namespace nuvo
