#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/flow/Operation.h"

namespace nuvo {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
  std::string url;                  ///< http or https; an empty one fails without touching the network.
  std::optional<std::string> body;  ///< With a body the request is a POST, on a connection of its own; without, a GET.
  HttpHeaders headers;              ///< Sent in order, empty values too. A line break in one fails the request.
  float timeoutSeconds = 30;        ///< Real time, for the whole exchange.
  std::size_t maxBytes = 32 << 20;  ///< A longer answer fails the request.
  bool followRedirects = false;     ///< To http and https only. The headers go along, so send no secret with it.
  bool allowLocalFile = false;      ///< Also accepts "file://" followed by a plain path.
};

/// A request in flight and, once it is done, its answer. It runs to its end whether or not anyone still holds it.
class HttpRequest : public Operation {
 public:
  std::string url;
  int status = 0;       ///< Zero when no answer came; 200 for a local file.
  HttpHeaders headers;  ///< Of the last answer, without its status line.
  std::string body;     ///< What arrived, also when the transfer broke off.
  std::string error;    ///< Why the transfer failed; also set for a status of 400 or more that has a body.

  /// Done without error, with a status in the 200s.
  bool Succeeded() const { return error.empty() && status / 100 == 2; }
  /// Such as "HTTP/1.1 404 Not Found", whatever version and words the server used; empty when no answer came.
  std::string StatusLine() const;
  /// Ignores the name's case.
  std::optional<std::string> Header(std::string_view name) const;
};

/// Starts a request, which is done in a later frame, never inside this call. It checks certificates and never holds
/// up a frame or the exit.
std::shared_ptr<HttpRequest> Fetch(HttpOptions options);

/// Gives requests in flight up to `limit` of real time to make progress; returns at once when there are none.
/// For whoever drives the engine on a virtual clock, which would otherwise outrun every server.
void WaitForHttp(std::chrono::milliseconds limit);

/// Escapes text for a path segment or a query value; letters, digits and "-._~:@" stay as they are.
std::string PercentEncode(std::string_view text);

}  // namespace nuvo
