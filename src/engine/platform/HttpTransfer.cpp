#include "engine/platform/HttpTransfer.h"

#include <fmt/format.h>

#include <cstdlib>

namespace nuvo {

namespace {

constexpr const char* kProtocols = "http,https";

/// Loopback, and whatever the user's environment already exempts.
std::string HostsWithoutProxy() {
  const char* exempt = std::getenv("no_proxy");
  if (!exempt) exempt = std::getenv("NO_PROXY");
  if (exempt && std::string_view(exempt) == "*") return exempt;
  return fmt::format("localhost,127.0.0.0/8,::1,{}", exempt ? exempt : "");
}

}  // namespace

HttpTransfer::HttpTransfer(CURLM* multi, HttpOptions options, std::shared_ptr<HttpRequest> request)
    : multi_(multi), options_(std::move(options)), request_(std::move(request)) {
  curl_easy_setopt(easy_, CURLOPT_URL, options_.url.c_str());
  curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
  curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, options_.followRedirects ? 1L : 0L);
  curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(easy_, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  curl_easy_setopt(easy_, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeoutSeconds * 1000));
  curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy_, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that hangs.
  curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
  if (options_.body) {
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body->size()));
    curl_easy_setopt(easy_, CURLOPT_POSTFIELDS, options_.body->data());
    // On a kept connection that the server has dropped, libcurl would send the request again by itself, and a request
    // that changes the server must be sent once for each attempt that its caller makes.
    curl_easy_setopt(easy_, CURLOPT_FRESH_CONNECT, 1L);
  }
  AddHeaders();
  curl_multi_add_handle(multi_, easy_);
}

HttpTransfer::~HttpTransfer() {
  curl_multi_remove_handle(multi_, easy_);
  curl_easy_cleanup(easy_);
  curl_slist_free_all(headerLines_);
}

void HttpTransfer::AddHeaders() {
  // To libcurl "name:" means leave the header out, and "name;" send it empty.
  headerLines_ = curl_slist_append(headerLines_, "Expect:");
  for (const auto& [name, value] : options_.headers) {
    const std::string line = value.empty() ? name + ";" : name + ": " + value;
    headerLines_ = curl_slist_append(headerLines_, line.c_str());
  }
  curl_easy_setopt(easy_, CURLOPT_HTTPHEADER, headerLines_);
}

std::size_t HttpTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
  auto& transfer = *static_cast<HttpTransfer*>(self);
  std::string& body = transfer.request_->body;
  if (body.size() + count > transfer.options_.maxBytes) return CURL_WRITEFUNC_ERROR;
  body.append(bytes, count);
  return count;
}

std::shared_ptr<HttpRequest> HttpTransfer::Conclude(CURLcode result) {
  long status = 0;
  curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
  request_->status = static_cast<int>(status);
  for (curl_header* header = nullptr; (header = curl_easy_nextheader(easy_, CURLH_HEADER, -1, header));) {
    request_->headers.emplace_back(header->name, header->value);
  }

  // libcurl's longer texts can quote the address, and with it a token.
  if (result == CURLE_WRITE_ERROR) {
    request_->error = fmt::format("The answer is longer than {} bytes", options_.maxBytes);
  } else if (result != CURLE_OK) {
    request_->error = curl_easy_strerror(result);
  } else if (status >= 400 && !request_->body.empty()) {
    request_->error = request_->StatusLine();
  }
  return request_;
}

}  // namespace nuvo
