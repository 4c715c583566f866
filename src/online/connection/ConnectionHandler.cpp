/*
 * Sends requests to the game server and turns each answer into a RequestResult with a text. Init
 * comes first, because the address, versions and token source come from it. Send prepares the
 * options once, repeats Attempt while the failure may pass, and then calls back once.
 * SendAnalyticsReport uses the same Prepare and Attempt, but tries once and drops the outcome.
 */
#include "online/connection/ConnectionHandler.h"

#include "data/database/IGameDB.h"
#include "engine/core/Log.h"
#include "engine/platform/Http.h"
#include "online/connection/Answers.h"
#include "online/connection/ConnectionSettings.h"
#include "online/connection/NetworkCheck.h"
#include "util/LogText.h"
#include "util/ValueText.h"

namespace nuvo {
namespace {

constexpr std::string_view kTag = "<color=green><b>ConnectionHandler</b></color>";

// The whole line has to match. "HTTP/1.1 403 Forbidden" is not in the table, so it counts as
// InternalServerError, which Send then retries.
RequestResult ResultOfStatusLine(const std::string& line) {
  using enum RequestResult;
  constexpr std::pair<std::string_view, RequestResult> kKnown[] = {
      {"HTTP/1.1 100 Continue", Ok},
      {"HTTP/1.1 200 OK", Ok},
      {"HTTP/1.1 301 Moved Permanently", MovedPermanently},
      {"HTTP/1.1 400 Bad Request", BadRequest},
      {"HTTP/1.1 401 Unauthorized", UnAuthorized},
      {"HTTP/1.1 404 Not Found", NotFound},
      {"HTTP/1.1 500 Internal Server Error", InternalServerError}};
  for (const auto& [known, result] : kKnown)
    if (line == known) return result;
  Log::Info("{}: Got response status: \"{}\" (handling as internal server error)", kTag, line);
  return InternalServerError;
}

/// For an answer that arrived whole.
RequestResult EvaluateRequestStatus(const HttpRequest& answer) {
  using enum RequestResult;
  // Looked for before any status, so an answer with "200 OK" and an error object in its body is
  // not reported as plain success.
  if (answer.body.find(R"({"error":{)") != std::string::npos) return OkWithErrorInside;
  if (answer.status == 0 && answer.headers.empty()) {
    Log::Info(
        "{}: Response has no headers, no error field, no server error item in message (can't identify status) - "
        "handling as CantReachServer",
        kTag);
    return CantReachServer;
  }
  // This header outranks the status line. Its number is taken as the RequestResult itself; text
  // that is no number becomes InternalServerError, and Continue becomes Ok so that callers test
  // for one success.
  if (const auto status = answer.Header("BRSTATUS")) {
    const auto result = RequestResult(ParseInt(*status).value_or(int(InternalServerError)));
    return result == Continue ? Ok : result;
  }
  return ResultOfStatusLine(answer.StatusLine());
}

// These failures may pass by themselves. A refusal such as BadRequest would meet the same request
// again, so it goes straight to the callback.
bool IsWorthRetrying(RequestResult result) {
  using enum RequestResult;
  return result == NoInternet || result == CantReachServer || result == InternalServerError;
}

}  // namespace

void ConnectionHandler::Init(IGameDB* database) {
  database_ = database;
  url_ = ConnectionSetting("server");
  clientVersion_ = ConnectionSetting("clientVersion", "1.0");
  clientConfigVersion_ = ConnectionSetting("clientConfigVersion", "1.0");
}

Routine ConnectionHandler::Send(std::optional<Request> request, RequestCallback callback, std::string kindName) {
  Outcome outcome;
  if (!request || !request->path.IsValid()) {
    Log::Warning("{}: Request [{}] cannot be sent as it is", kTag, request ? request->logName : kindName);
    // The callback is made even here, with the outcome's initial values, so the caller is not left
    // waiting.
    callback(outcome.result, outcome.text);
    co_return;
  }

  // Made once, so that a retry cannot deliver one player's data to the next.
  const HttpOptions options = Prepare(*request);
  for (int attempts = 1;; ++attempts) {
    LogRequest(*request, options);
    co_await Attempt(options, outcome);
    if (!IsWorthRetrying(outcome.result)) break;
    // Counts tries, the first included: with a limit of 3, the first two failures wait and go
    // round again, and the third ends the loop without a wait.
    if (attempts == kMaxRequestRetries) {
      Log::Info("{}: Failed to perform request {} times. Canceling request.", kTag, attempts);
      break;
    }
    co_await Seconds(kRequestFailWaitTime);
    if (!kindName.empty())
      Log::Info("{}: Request [{}] failed with result [{}] retrying #{}", kTag, kindName, EnumName(outcome.result),
                attempts);
  }
  callback(outcome.result, outcome.text);
}

Routine ConnectionHandler::SendAnalyticsReport(VantaAnalyticsEventType eventType, std::string data,
                                               std::string customEndPoint) {
  using enum VantaAnalyticsEventType;
  if (eventType == CustomReport && customEndPoint.empty()) {
    Log::Error("{}: Custom end point missing for a custom analytics report", kTag);
    co_return;
  }
  const Request requests[] = {
      {"AnalyticsLevelReport", ServerPath("analytics/levelReport"), data},
      {"AnalyticsReviveReport", ServerPath("analytics/reviveReport"), data},
      {"AnalyticsCinemaReport", ServerPath("analytics/cinemaReport"), data},
      {fmt::format("AnalyticsCustomReport(endPoint:{})", customEndPoint), ServerPath(customEndPoint), data}};
  // The event type's number is the index, so the entries must stay in the order of the enum, and a
  // new type needs an entry at its own place.
  const Request& request = requests[int(eventType)];
  const HttpOptions options = Prepare(request);
  LogRequest(request, options);
  Outcome unread;
  co_await Attempt(options, unread);
}

HttpOptions ConnectionHandler::Prepare(const Request& request) const {
  // Without a server address the url stays empty instead of becoming a bare path. The token is
  // read from the database at this moment, and is blank when there is none.
  return {.url = url_.empty() ? "" : url_ + request.path.Text(),
          .body = request.body,
          .headers = {{"token", database_ ? database_->LoadSyncInfo("token") : ""},
                      {"clientVersion", clientVersion_},
                      {"clientConfigVersion", clientConfigVersion_},
                      {"Content-Length", std::to_string(request.body ? request.body->size() : 0)},
                      {"Content-Type", "application/json"}}};
}

void ConnectionHandler::LogRequest(const Request& request, const HttpOptions& options) const {
  std::string headers;
  for (const auto& [name, value] : options.headers)
    headers += fmt::format("\"{}\"=\"{}\" ", name, name == "token" ? kTokenMask : value);
  Log::Info("{}: SERVER REQUEST: {} ({}) info: \nUrl={}{}\nHeaders: {}\nBody: {}", kTag, request.logName,
            request.body ? "POST" : "GET", url_, request.path.ForLog(), headers, request.body.value_or("none"));
}

// The options come by value because Send needs its own copy for the next try. The outcome is a
// reference written after waits, so it has to live in the routine that awaits this one.
Routine ConnectionHandler::Attempt(HttpOptions options, Outcome& outcome) {
  const auto answer = Fetch(std::move(options));
  co_await answer;
  if (answer->error.empty()) {
    outcome.result = EvaluateRequestStatus(*answer);
    outcome.text = std::move(answer->body);
  } else if (!answer->body.empty()) {
    // A body shows that something answered, so the connection needs no probe. The text handed on
    // is the error, not the body.
    outcome = {RequestResult::InternalServerError, answer->error};
  } else {
    const auto probe = NetworkCheck::Probe();
    co_await probe;
    // The probe decides by its body alone: an empty one means no internet, anything else means
    // that just the game server is out of reach.
    const bool online = !probe->body.empty();
    Log::Info("{}: Check internet connection result = {}", kTag, LogText(online));
    Log::Info("{}: Request result - {}", kTag, online ? "can't reach server" : "no internet");
    outcome = {online ? RequestResult::CantReachServer : RequestResult::NoInternet, answer->error};
  }
}

}  // namespace nuvo
