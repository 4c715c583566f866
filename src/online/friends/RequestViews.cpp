/*
 * Shows whether a request can be sent to friends and how much news awaits the player. The send
 * button takes its look from the pending state held by the requests manager, which is read again
 * after each send. The message counter is worked out anew on both signals it listens to, so it
 * keeps no running total.
 */
#include "online/friends/RequestViews.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "online/connection/NetworkCheck.h"
#include "online/events/EventSystemService.h"
#include "online/friends/RequestsManager.h"
#include "online/social/ISocialService.h"

namespace nuvo {

NUVO_COMPONENT(SendRequestView, sendRequestButton, requestSent, requestAvailable, requestType, friendID, OnClick);
NUVO_COMPONENT(MessagesView, newCounter, messagesType, newMessagesArrivedUI, noNewMessagesUI);

void SendRequestView::OnRegister() {
  // The check for an empty list must come before friendID.front(), which has no first element to
  // give otherwise. ShowState relies on it too.
  const bool canSend = networkCheck->HasInternetConnection() && socialService->IsAuthenticated() && !friendID.empty() &&
                       !requestsManager->IsPlayerID(friendID.front());
  canSend ? ShowState() : GetNode().SetActive(false);
}

void SendRequestView::OnClick() {
  if (friendID.empty() || IsPending()) return;
  requestsManager->SendRequest(friendID, requestType);
  ShowState();
  Log::Info("<b>RequestManagerView:</b> SendRequest fired!");
}

// The first friend stands for the whole list. Callers must make sure that the list is not empty.
bool SendRequestView::IsPending() const { return requestsManager->HasPendingRequest(friendID.front(), requestType); }

void SendRequestView::ShowState() {
  const bool pending = IsPending();
  sendRequestButton->interactable = !pending;
  if (const Ref<Image> image = sendRequestButton->Get<Image>())
    image->sprite = pending ? requestSent : requestAvailable;
}

void MessagesView::AddListeners() {
  requestReceivedSignal->Listen(this, &MessagesView::Refresh);
  eventEndedSignal->Listen(this, &MessagesView::Refresh);
}

void MessagesView::Refresh() {
  size_t count = 0;
  // Each type leaves out the other's share. With any further type both are added: 2 ended events
  // and 3 new requests show 5.
  if (messagesType != MessagesViewCounterType::Requests) count += eventSystemService->GetEndedEvents().size();
  if (messagesType != MessagesViewCounterType::Events) count += requestStateModel->NewRequestsCount();
  for (const Ref<Node>& node : newMessagesArrivedUI) node->SetActive(count > 0);
  for (const Ref<Node>& node : noNewMessagesUI) node->SetActive(count == 0);
  // At zero the counter keeps its old text, and only the nodes switched above show that nothing is
  // new.
  if (count > 0) newCounter->SetText(std::to_string(count));
}

}  // namespace nuvo
