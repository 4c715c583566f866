#pragma once

#include <optional>
#include <string>

#include "engine/flow/Inject.h"
#include "engine/flow/Promise.h"
#include "engine/flow/RoutineHost.h"

namespace nuvo {

class ConnectionHandler;

/// The player's country, as the game server sees it. A failure rejects with the server's answer.
class RegionalService : public Injectable {
 public:
  /// ISO 3166 alpha-2. The server is asked until it has answered once.
  Promise<std::string> GetCountryCode();
  /// Calls that overlap share one request.
  Promise<std::string> RefreshCountryCode();
  /// `limitedLength` cuts it after 12 characters. An unknown country goes by its code.
  Promise<std::string> GetCountryName(bool limitedLength);

 private:
  std::string countryCode_;
  std::optional<Promise<std::string>> asking_;
  RoutineHost routines_;
  Inject<ConnectionHandler> connectionHandler{this};
};

}  // namespace nuvo
