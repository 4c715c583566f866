#pragma once

#include <string>

#include "kernel/modules/Module.h"
#include "online/connection/ConnectionHandler.h"

namespace nuvo {

/// A module that holds start-up until the server accepts this version, or the player chooses to go on without that.
/// It runs only where the application's template has it.
class GameConnector : public Module {
 protected:
  Routine ModuleInitializer() override;

 private:
  enum class HandshakeLoopState { TryHandshake, DisconnectedOnHold, CanContinue };

  void HandleHandshakeResponse(RequestResult result, const std::string& response);
  void HandleErrorResponse(RequestResult result, const std::string& response);
  void ShowDialog(std::string title, std::string message);

  HandshakeLoopState handshakeState_ = HandshakeLoopState::TryHandshake;
  ConnectionHandler connectionHandler_;
};

}  // namespace nuvo
