/*
 * Connects two button views to whatever runs multiplayer matches, through signals without data and
 * a provider interface. A click ends in a signal at most; nothing here passes it on to
 * IRealtimeMultiplayerService. NullRealtimeService fills that interface without any networking.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/flow/Signal.h"
#include "kernel/services/ComponentService.h"
#include "presentation/views/GameView.h"

/// The way into multiplayer matches. This game has none: a game that does binds these signals and a provider.
namespace nuvo {

class NetworkCheck;

struct RequestMultiplayerMatchSignal : Signal<> {};
struct RequestMultiplayerQuickMatchSignal : Signal<> {};
struct RequestMultiplayerInviteSignal : Signal<> {};
struct RequestMultiplayerWaitingRoomSignal : Signal<> {};
// Neither button view here dispatches this one.
struct RequestMatchStartSignal : Signal<> {};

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

// Requests are accepted and dropped, so callers can use the interface without a special case for
// playing alone.
class NullRealtimeService : public ComponentService, public IRealtimeMultiplayerService {
 public:
  void Init() override {}
  void ShowMatchmakerWithMinMaxPlayers(int, int) override {}
  void StartQuickMatch(int, int) override {}
  void DisconnectFromMatch() override {}
  std::string SendRawMessageToAllPeers(std::string_view, bool) override { return ""; }
  // True, so that code which acts only on the master still runs for a lone player.
  bool IsMaster() const override { return true; }
};

class TurnedBasedMatchManager {};

// Holds NetworkCheck because OnClick tests the connection before it asks for a match.
class MultiplayerButtonView : public MainView {
 public:
  void OnClick();

 private:
  Inject<RequestMultiplayerMatchSignal> requestMatchSignal{this};
  Inject<NetworkCheck> networkCheck{this};
};

class AndroidMultiplayerView : public GameView {
 public:
  // Dispatches without looking at the connection, so a listener may be called while the player is
  // offline. The two methods below do the same.
  void OnQuickMatchClick() { multiplayerQuickMatch->Dispatch(); }
  void OnInviteClick() { multiplayerInvite->Dispatch(); }
  void OnWaitingForInviteClick() { multiplayerWaitForInvite->Dispatch(); }

 private:
  Inject<RequestMultiplayerQuickMatchSignal> multiplayerQuickMatch{this};
  Inject<RequestMultiplayerInviteSignal> multiplayerInvite{this};
  Inject<RequestMultiplayerWaitingRoomSignal> multiplayerWaitForInvite{this};
};

}  // namespace nuvo
