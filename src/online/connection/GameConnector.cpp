/*
 * Asks the server for its version at start-up and holds the module's routine until the answer is
 * Ok or the player goes on without one. The routine and the callbacks talk through
 * handshakeState_: the routine sends while it is TryHandshake, idles while it is
 * DisconnectedOnHold and ends at CanContinue. Any result but Ok leads through HandleErrorResponse
 * to a dialog, whose buttons set the state that the routine reads next.
 */
#include "online/connection/GameConnector.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/facade/IGeneralDialogService.h"
#include "online/connection/Answers.h"

namespace nuvo {

NUVO_COMPONENT(GameConnector);

Routine GameConnector::ModuleInitializer() {
  Log::Info("Handshake Start ------------");
  handshakeState_ = HandshakeLoopState::TryHandshake;
  // This handler is a plain member and is not injected, so it has to be initialised by hand.
  // GetVersion takes nothing from the database or the models, so null will do.
  connectionHandler_.Init(nullptr);
  while (handshakeState_ != HandshakeLoopState::CanContinue) {
    // Nothing wakes the routine when a button is pressed. It looks at the state once a second, so
    // a retry may start up to a second late.
    if (handshakeState_ == HandshakeLoopState::DisconnectedOnHold)
      co_await Seconds(1);
    else
      co_await StartRoutine(connectionHandler_.SendRequest(
          ConnectionHandler::RequestType::GetVersion, std::bind_front(&GameConnector::HandleHandshakeResponse, this)));
  }
  Log::Info("Handshake end ------------");
}

void GameConnector::HandleHandshakeResponse(RequestResult result, const std::string& response) {
  Log::Info("{}", AnswerLogLine("HandleHandshakeResponse", result, response));
  if (result != RequestResult::Ok) return HandleErrorResponse(result, response);
  handshakeState_ = HandshakeLoopState::CanContinue;
  Log::Info("HandleGetVersionResponse - no update required");
}

void GameConnector::HandleErrorResponse(RequestResult result, const std::string& response) {
  Log::Info("GameConnector.HandleErrorResponse (result={})\nresponse: {}", EnumName(result), AnswerForLog(response));
  switch (result) {
    case RequestResult::NoInternet:
      return ShowDialog("Connection Error",
                        "Unable to connect with server. Check you internet connection and try again");
    case RequestResult::OkWithErrorInside: {
      const ServerErrorData error = ServerErrorData::From(response);
      Log::Info("Handling server error message: {}", error.ToString());
      if (error.code == ServerErrorData::kUpdateRequired)
        return ShowDialog(error.title,
                          fmt::format("You must update your game - update initiated (url={}).", error.message));
      // Every server error but kUpdateRequired gets the maintenance text.
      [[fallthrough]];
    }
    case RequestResult::CantReachServer:
      return ShowDialog("Server under maintenance", "Server is under maintenance. Please try again in 1 hour.");
    default:
      return ShowDialog("", "");
  }
}

void GameConnector::ShowDialog(std::string title, std::string message) {
  const auto choose = [self = Ref(this)](HandshakeLoopState state) { return [=] { self->handshakeState_ = state; }; };
  const GeneralDialogData data{.title = std::move(title),
                               .message = std::move(message),
                               .hasCloseButton = false,
                               .buttons = {{"Retry", choose(HandshakeLoopState::TryHandshake)},
                                           {"Continue without handshake", choose(HandshakeLoopState::CanContinue)}}};
  // Set before the dialog is shown, so that it cannot overwrite what a button chose.
  handshakeState_ = HandshakeLoopState::DisconnectedOnHold;
  const Ref<IGeneralDialogService> dialogService = serviceResolver_->Get<IGeneralDialogService>();
  if (dialogService->Show(data, /*isOverriding=*/true, /*isCloseOnOutSideTap=*/false, /*stacking=*/false)) return;
  Log::Warning("GameConnector: there is no dialog to ask the player with; going on without the handshake");
  // Left on hold, the loop would not end, because only the buttons lead out of that state.
  handshakeState_ = HandshakeLoopState::CanContinue;
}

}  // namespace nuvo
