/*
 * Plays the game's server for tests by routing requests on the first segments of their path and
 * answering in JSON. Logins, tokens, uploaded rows and the team score live in one Accounts object,
 * shared by the handlers on the server's threads and the test's own calls, with one mutex around
 * both. Behave and Misbehave only add handlers; as the latest match wins, they switch a prefix
 * between real answers and faults without touching the stored data.
 */
#include "tests/support/FakeGameServer.h"

#include <fmt/format.h>

#include <map>
#include <mutex>
#include <sstream>

namespace nuvo {
namespace {

using Reply = LoopbackServer::Reply;
using Request = LoopbackServer::Request;
using Path = std::vector<std::string>;

Reply Ok(const Json& body) { return {.body = JsonText(body)}; }

// "/players/77/socialstate" becomes "players", "77", "socialstate" and two empty strings. The path
// must not be empty, since its first character is skipped; "/" gives five empty strings.
Path Segments(const std::string& path) {
  Path segments;
  std::istringstream stream(path.substr(1));
  for (std::string segment; std::getline(stream, segment, '/');) segments.push_back(segment);
  // So that a route can look at the first five without counting them.
  segments.resize(5);
  return segments;
}

/// Still encoded.
std::string QueryValue(const Request& request, const std::string& key) {
  const size_t at = request.target.find(key + "=");
  if (at == std::string::npos) return "";
  const size_t start = at + key.size() + 1;
  // Without a following "&", find returns npos and the length becomes larger than what is left, so
  // substr runs to the end: "?score=15" gives "15".
  return request.target.substr(start, request.target.find('&', start) - start);
}

Json Team(const std::string& id, int score) {
  return {{"id", id}, {"teamInfo", {{"id", id}, {"name", "Team " + id}, {"countryId", "FR"}}}, {"score", score}};
}

Reply Events(const Path& path) {
  if (path[2] == "players") return Ok({{"id", path[1]}, {"bucket", 4}});
  // The second row carries the id of the first new player, so that player finds itself at rank 2,
  // in line with the "rank" beside the boards.
  const Json board = Json::array({{{"playerId", 5}, {"score", 900}, {"rank", 1}, {"playerName", "Judi"}},
                                  {{"playerId", 77}, {"score", 80}, {"rank", 2}, {"playerName", "Nuvo"}}});
  return Ok({{"topLeaderboard", board}, {"neighborsLeaderboard", board}, {"rank", 2}});
}

}  // namespace

// Whoever touches a member must hold `mutex`. Answer takes it once for the whole request, so the
// private methods must not lock it again: it is not recursive.
class FakeGameServer::Accounts {
 public:
  std::mutex mutex;
  std::map<std::string, Json> playerData;

  Reply Answer(const Request& request) {
    const std::lock_guard lock(mutex);
    const Path path = Segments(request.path);
    // Login is told apart first, or "login" would be taken for a player's id and refused for want
    // of a token.
    if (path[0] == "players") return path[1] == "login" ? Login(request) : Players(request, path);
    if (path[0] == "teams") return Teams(request, path);
    if (path[0] == "events") return Events(path);
    if (path[0] == "serverTime") return Ok({{"serverTime", kNow}});
    if (path[0] == "country") return Ok({{"country", "BA"}});
    for (const char* plain : {"version", "probe", "analytics", "admin"})
      if (path[0] == plain) return Ok(Json::object());
    return {.status = 404};
  }

 private:
  Reply Login(const Request& request) {
    std::string id = QueryValue(request, "playerId");
    // Id "0" asks for a new account: the first gets 77, the next 78. Every login, also of a known
    // player, gives a fresh token, which ends the player's previous one.
    if (id == "0") id = std::to_string(nextPlayerId_++);
    tokens_[id] = fmt::format("{}{}", kTokenPrefix, ++logins_);
    return Ok({{"playerId", std::atoll(id.c_str())}, {"token", tokens_[id]}});
  }

  Reply Players(const Request& request, const Path& path) {
    const std::string& id = path[1];
    // A refusal travels as status 200 with code 401 in the body. The check with contains comes
    // first so that an unknown id adds no token entry; a missing header equals no token.
    if (!tokens_.contains(id) || request.Header("token") != tokens_[id])
      return Ok({{"error", {{"message", "Bad token"}, {"code", 401}}}});
    if (path[2] == "socialstate") return Ok({{"playerId", id}});
    if (!path[2].empty()) return Ok(Json::array());

    // Creates an empty set of rows on the first visit and leaves existing ones alone. The
    // reference points into the map, so the update below is stored.
    Json& rows = playerData.try_emplace(id, Json::object()).first->second;
    // The shared time is written with an offset: 09:00 at +01:00 is 08:00 UTC, two hours before
    // kNow, not one.
    Json answer = {{"lastStateUpdate", kNow}, {"lastSharedStateUpdate", "2019-05-01T09:00:00+01:00"}};
    if (request.method == "POST") {
      // Merges by row: a posted row replaces its namesake whole, and rows not posted stay.
      rows.update(ParseJson(request.body)["playerData"]);
      answer["serverTime"] = kNow;
    } else {
      answer.update({{"lastConfigUpdate", kNow}, {"createdDate", kNow}, {"playerData", rows}});
    }
    return Ok(answer);
  }

  Reply Teams(const Request& request, const Path& path) {
    // Id "0" stands for the player's own team, "T".
    const std::string id = path[1] == "0" ? "T" : path[1];
    const Json member = {{"teamInfo", Team(id, 0)["teamInfo"]}, {"id", 1}, {"playerName", "Nuvo"}};
    if (id.empty() || id == "leaderboard") return Ok(Json::array({Team("T", teamScore_)}));
    if (path[2] == "players") return Ok(member);
    if (path[2] == "leaderboard") return Ok(Json::array({member}));
    if (path[2] == "top") return Ok({{"topPlayers", {kFirstPlayerId}}, {"topTeams", {id}}});
    // Adds to the score and then falls through to the team's answer, so the reply holds the new
    // total: 120 and a score of 30 give 150. All team ids share this one score, and a missing
    // value counts as 0.
    if (path[2] == "score") teamScore_ += std::atoi(QueryValue(request, "score").c_str());
    return Ok(Team(id, teamScore_));
  }

  std::map<std::string, std::string> tokens_;
  int nextPlayerId_ = std::atoi(kFirstPlayerId), logins_ = 0, teamScore_ = 120;
};

FakeGameServer::FakeGameServer() : accounts_(std::make_shared<Accounts>()) { Behave("/"); }

Json FakeGameServer::ConnectionDocument(const Json& settings) const {
  // The "#" keeps back the probe's query, whose two "?" the HTTP library under this server refuses.
  Json document = {
      {"server", Url()}, {"networkCheckUrl", Url("/probe#")}, {"syncType", "Continuous"}, {"syncEnabled", true}};
  document.update(settings);
  return document;
}

void FakeGameServer::Behave(std::string prefix) {
  // The handler holds its own shared pointer to the same accounts, so tokens and rows survive a
  // spell of misbehaviour.
  On(std::move(prefix), std::bind_front(&Accounts::Answer, accounts_));
}

void FakeGameServer::Misbehave(std::string prefix, Misbehaviour how) {
  // These answers bypass the accounts, so an upload sent meanwhile is not stored.
  On(std::move(prefix), [how](const Request&) -> Reply {
    switch (how) {
      case Misbehaviour::Silence:
        return {.fault = Fault::Silence};
      case Misbehaviour::Drop:
        // The body is complete JSON although the transfer is cut short, so a client that ignores
        // the missing byte would take over the language "lost".
        return {.body = R"({"playerData":{"settingsState":{"language":"lost"}}})", .fault = Fault::Drop};
      case Misbehaviour::Error500:
        return {.status = 500, .body = "It is our fault"};
      case Misbehaviour::Garbage:
        return {.body = "<html>\xff\xfe{\"playerData\":"};
      case Misbehaviour::Flood:
        // 50 << 20 is 52,428,800 bytes of opening brackets, which tests both the size of an answer
        // and the depth of its nesting.
        return {.body = std::string(50 << 20, '[')};
    }
    return {};
  });
}

Json FakeGameServer::PlayerData(const std::string& playerId) const {
  const std::lock_guard lock(accounts_->mutex);
  // Looks before indexing, so asking about an unknown player creates no entry.
  return accounts_->playerData.contains(playerId) ? accounts_->playerData[playerId] : Json::object();
}

void FakeGameServer::SetPlayerData(const std::string& playerId, Json rows) {
  const std::lock_guard lock(accounts_->mutex);
  // Replaces all of the player's rows, where an upload merges.
  accounts_->playerData[playerId] = std::move(rows);
}

std::vector<std::string> FakeGameServer::RequestLines(std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const Request& request : Requests())
    if (request.path.starts_with(prefix) && request.path != "/probe")
      lines.push_back(request.method + " " + request.target);
  return lines;
}

}  // namespace nuvo
