/*
 * Registers both button views with their click methods; the match button dispatches its signal
 * only with an internet connection and shows the no-connection popup otherwise.
 */
#include "online/realtime/MultiplayerButtons.h"

#include "engine/scene/ComponentRegistry.h"
#include "online/connection/NetworkCheck.h"

namespace nuvo {

NUVO_COMPONENT(MultiplayerButtonView, OnClick);
NUVO_COMPONENT(AndroidMultiplayerView, OnQuickMatchClick, OnInviteClick, OnWaitingForInviteClick);

void MultiplayerButtonView::OnClick() {
  if (networkCheck->HasInternetConnection())
    requestMatchSignal->Dispatch();
  else
    networkCheck->ShowNoConnectionPopup();
}

}  // namespace nuvo
