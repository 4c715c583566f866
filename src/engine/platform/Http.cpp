/*
 * Sends HTTP requests through one libcurl multi handle and hands back their answers on a later
 * frame. Fetch passes its options to the client service, where Start either reads a local file,
 * refuses the address or headers, or opens an HttpTransfer. The first two outcomes go straight to
 * the answered list; a transfer joins it once libcurl reports its end. Poll, run in the Platform
 * phase, is the one place that calls Finish, so a caller can hook onto the returned request before
 * it completes.
 */
#include "engine/platform/Http.h"

#include <fmt/format.h>
#include <strings.h>

#include <algorithm>
#include <cctype>
#include <list>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Files.h"
#include "engine/platform/HttpTransfer.h"

namespace nuvo {

namespace {

constexpr std::string_view kFileScheme = "file://";

std::string_view ReasonPhrase(int status) {
  constexpr std::pair<int, std::string_view> kPhrases[] = {{100, "Continue"},          {200, "OK"},
                                                           {201, "Created"},           {204, "No Content"},
                                                           {301, "Moved Permanently"}, {302, "Found"},
                                                           {304, "Not Modified"},      {400, "Bad Request"},
                                                           {401, "Unauthorized"},      {403, "Forbidden"},
                                                           {404, "Not Found"},         {500, "Internal Server Error"},
                                                           {502, "Bad Gateway"},       {503, "Service Unavailable"}};
  for (const auto& [code, phrase] : kPhrases) {
    if (code == status) return phrase;
  }
  return "Unknown";
}

// The explicit length of 3 keeps the NUL in the searched set. A NUL counts as a break because
// addresses and header lines reach libcurl as C strings, which would end there.
bool BreaksLine(std::string_view text) { return text.find_first_of(std::string_view("\r\n\0", 3)) != text.npos; }

/// What servers commonly take at the most.
constexpr size_t kLongestAddress = 8192;

/// Why the request may not go out; empty when it may.
std::string Refusal(const HttpOptions& options) {
  const char* url = options.url.c_str();
  // The scheme may be in either case, and an address shorter than it fails at the terminator
  // without reading further.
  if (strncasecmp(url, "http://", 7) != 0 && strncasecmp(url, "https://", 8) != 0)
    return "Not an http or https address";
  if (options.url.size() > kLongestAddress) return fmt::format("The address is longer than {} bytes", kLongestAddress);
  if (BreaksLine(options.url)) return "The address holds a line break";
  for (const auto& [name, value] : options.headers) {
    if (BreaksLine(name) || BreaksLine(value)) return "A header holds a line break";
  }
  return "";
}

void ReadLocalFile(HttpRequest& request) {
  const std::string path = request.url.substr(kFileScheme.size());
  if (auto bytes = ReadFile(path)) {
    request.status = 200;
    request.body = std::move(*bytes);
  } else {
    request.error = "Cannot read " + path;
  }
}

/// The requests of one run, moved on once a frame.
class HttpClient {
 public:
  HttpClient() {
    Frame::Every(Phase::Platform, [this] { Poll(); });
  }

  std::shared_ptr<HttpRequest> Start(HttpOptions options) {
    auto request = std::make_shared<HttpRequest>();
    request->url = options.url;
    // The transfer fails by itself once its time is up; the bound only catches a transfer that never reports.
    request->bound = {Log::Format("the request to {:.200}", options.url).str(),
                      options.timeoutSeconds + kBoundMarginSeconds, Bound::Clock::Real};
    // Without the flag a file address falls through to Refusal, which accepts http and https
    // alone.
    if (options.allowLocalFile && options.url.starts_with(kFileScheme)) {
      ReadLocalFile(*request);
      answered_.push_back(request);
    } else if (request->error = Refusal(options); !request->error.empty()) {
      // An empty address is a server that is not set up, which is no fault.
      if (!options.url.empty()) Log::Warning("Not sending a request to {:.200}: {}", options.url, request->error);
      answered_.push_back(request);
    } else {
      if (!multi_) multi_.reset(curl_multi_init());
      transfers_.emplace_back(multi_.get(), std::move(options), request);
    }
    return request;
  }

  void Wait(std::chrono::milliseconds limit) {
    // This only waits for network activity and may return before the limit; the answers are
    // collected by the next Poll. A transfer in the list implies that the multi handle exists.
    if (!transfers_.empty()) curl_multi_poll(multi_.get(), nullptr, 0, static_cast<int>(limit.count()), nullptr);
  }

 private:
  void Poll() {
    if (!transfers_.empty()) CollectAnswers();
    // The list is swapped out first, so a request started while the loop runs goes into the fresh
    // one and finishes in the next frame instead of upsetting the iteration.
    for (const auto& request : std::exchange(answered_, {})) request->Finish();
  }

  void CollectAnswers() {
    int count = 0;
    curl_multi_perform(multi_.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(multi_.get(), &count)) {
      const auto transfer = std::ranges::find(transfers_, message->easy_handle, &HttpTransfer::Handle);
      // The order matters: erasing destroys the transfer, which removes its easy handle and
      // thereby invalidates the message, so the result must be read before.
      answered_.push_back(transfer->Conclude(message->data.result));
      transfers_.erase(transfer);
    }
  }

  /// Made with the first real request: setting up TLS takes time that a game with no server need not spend.
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi_{nullptr, &curl_multi_cleanup};
  // A list, because each transfer gives libcurl its own address and must not move. Declared after
  // the multi handle so that it is destroyed first, while the transfers can still leave that
  // handle.
  std::list<HttpTransfer> transfers_;
  std::vector<std::shared_ptr<HttpRequest>> answered_;
};

}  // namespace

std::string HttpRequest::StatusLine() const {
  return status == 0 ? "" : fmt::format("HTTP/1.1 {} {}", status, ReasonPhrase(status));
}

std::optional<std::string> HttpRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers) {
    // Sizes are compared first, or "Content" would match "Content-Type". Of repeated headers the
    // first wins.
    if (key.size() == name.size() && strncasecmp(key.data(), name.data(), name.size()) == 0) return value;
  }
  return std::nullopt;
}

std::shared_ptr<HttpRequest> Fetch(HttpOptions options) { return Service<HttpClient>().Start(std::move(options)); }

void WaitForHttp(std::chrono::milliseconds limit) { Service<HttpClient>().Wait(limit); }

std::string PercentEncode(std::string_view text) {
  std::string encoded;
  for (const unsigned char c : text) {
    // Works byte by byte: a space becomes "%20", a slash "%2F", and the two UTF-8 bytes of "é"
    // become "%C3%A9". The limit of 128 keeps the locale from counting higher bytes as letters.
    const bool plain = c < 128 && (std::isalnum(c) || std::string_view("-._~:@").find(c) != std::string_view::npos);
    encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return encoded;
}

}  // namespace nuvo
