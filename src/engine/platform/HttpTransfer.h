#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/platform/Http.h"

namespace nuvo {

/// One request as libcurl carries it, from joining the multi handle until this object goes.
class HttpTransfer {
 public:
  HttpTransfer(CURLM* multi, HttpOptions options, std::shared_ptr<HttpRequest> request);
  HttpTransfer(const HttpTransfer&) = delete;
  HttpTransfer& operator=(const HttpTransfer&) = delete;
  ~HttpTransfer();

  CURL* Handle() const { return easy_; }
  /// Writes the outcome into the request and returns it.
  std::shared_ptr<HttpRequest> Conclude(CURLcode result);

 private:
  void AddHeaders();
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);

  CURLM* multi_;
  CURL* easy_ = curl_easy_init();
  curl_slist* headerLines_ = nullptr;
  HttpOptions options_;
  std::shared_ptr<HttpRequest> request_;
};

}  // namespace nuvo
