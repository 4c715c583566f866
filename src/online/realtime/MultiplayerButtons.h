/*
 * Turns clicks into signals that carry no data, so the buttons know nothing of what might answer
 * them. MultiplayerButtonView checks the connection first, while AndroidMultiplayerView dispatches
 * straight away, with a separate signal for each of its buttons.
 */
#pragma once

#include "engine/flow/Signal.h"
#include "presentation/views/GameView.h"

/// The buttons that ask for a multiplayer match. Nothing answers their signals in this game.
namespace nuvo {

class NetworkCheck;

struct RequestMultiplayerMatchSignal : Signal<> {};
struct RequestMultiplayerQuickMatchSignal : Signal<> {};
struct RequestMultiplayerInviteSignal : Signal<> {};
struct RequestMultiplayerWaitingRoomSignal : Signal<> {};
// No button below dispatches this one.
struct RequestMatchStartSignal : Signal<> {};

class MultiplayerButtonView : public MainView {
 public:
  void OnClick();

 private:
  Inject<RequestMultiplayerMatchSignal> requestMatchSignal{this};
  // Asked again on each click, and also shows the popup when there is no connection.
  Inject<NetworkCheck> networkCheck{this};
};

class AndroidMultiplayerView : public GameView {
 public:
  void OnQuickMatchClick() { multiplayerQuickMatch->Dispatch(); }
  void OnInviteClick() { multiplayerInvite->Dispatch(); }
  void OnWaitingForInviteClick() { multiplayerWaitForInvite->Dispatch(); }

 private:
  Inject<RequestMultiplayerQuickMatchSignal> multiplayerQuickMatch{this};
  Inject<RequestMultiplayerInviteSignal> multiplayerInvite{this};
  Inject<RequestMultiplayerWaitingRoomSignal> multiplayerWaitForInvite{this};
};

}  // namespace nuvo
