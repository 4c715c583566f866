#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Json.h"
#include "tests/support/LoopbackServer.h"

namespace nuvo {

/// A game server that speaks the protocol of docs/online.md, keeps what players upload, and misbehaves on request.
/// `On` replaces any of its answers.
class FakeGameServer : public LoopbackServer {
 public:
  enum class Misbehaviour { Silence, Drop, Error500, Garbage, Flood };

  /// The id that a new player gets first.
  static constexpr const char* kFirstPlayerId = "77";
  /// Every token that it gives out begins so.
  static constexpr const char* kTokenPrefix = "secret-session-";
  /// Its clock stands still.
  static constexpr const char* kNow = "2019-05-01T10:00:00Z";

  FakeGameServer();

  /// A configuration document "connection" that points the game here, with `settings` on top.
  Json ConnectionDocument(const Json& settings = Json::object()) const;

  /// For every path that begins with `prefix`, until Behave.
  void Misbehave(std::string prefix, Misbehaviour how);
  void Behave(std::string prefix);

  /// The state rows that it holds, by id.
  Json PlayerData(const std::string& playerId) const;
  void SetPlayerData(const std::string& playerId, Json rows);

  /// "POST /players/login?..." for each request so far whose path begins with `prefix`, apart from the probe.
  std::vector<std::string> RequestLines(std::string_view prefix = "/") const;

 private:
  class Accounts;
  /// Shared with the handlers, which outlive this part of the object.
  std::shared_ptr<Accounts> accounts_;
};

}  // namespace nuvo
