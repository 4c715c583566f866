#pragma once

#include <memory>
#include <string>
#include <vector>

#include "online/friends/RequestStateModel.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class Button;
class EventSystemService;
class ISocialService;
class Label;
class NetworkCheck;
class RequestsManager;
struct EventEndedSignal;
struct Sprite;

/// A button that sends a request. It is hidden unless the player is online and signed in.
class SendRequestView : public GameView {
 public:
  Ref<Button> sendRequestButton;
  std::shared_ptr<Sprite> requestSent, requestAvailable;
  RequestType requestType = RequestType::invite;
  /// The button shows the state of the first.
  std::vector<std::string> friendID;

  void OnClick();

 private:
  void OnRegister() override;
  bool IsPending() const;
  void ShowState();

  Inject<RequestsManager> requestsManager{this};
  Inject<NetworkCheck> networkCheck{this};
  Inject<ISocialService> socialService{this};
};

enum class MessagesViewCounterType { Events, Requests, All };
NUVO_ENUM(MessagesViewCounterType, Events, Requests, All);

/// Counts what waits for the player: new requests and ended events.
class MessagesView : public GameView {
 public:
  Ref<Label> newCounter;
  MessagesViewCounterType messagesType = MessagesViewCounterType::Events;
  std::vector<Ref<Node>> newMessagesArrivedUI, noNewMessagesUI;

 private:
  void AddListeners() override;
  void OnRegister() override { Refresh(); }
  void Refresh();

  Inject<RequestStateModel> requestStateModel{this};
  Inject<RequestReceivedSignal> requestReceivedSignal{this};
  Inject<EventSystemService> eventSystemService{this};
  Inject<EventEndedSignal> eventEndedSignal{this};
};

}  // namespace nuvo
