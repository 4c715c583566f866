/*
 * Builds two texts side by side, the path to send and the one to log, which differ only where
 * SecretQuery puts a mask. Segments must come before queries, because each call appends at the
 * end.
 */
#include "online/connection/ServerPath.h"

#include <fmt/format.h>

#include "engine/platform/Http.h"
#include "online/connection/Answers.h"

namespace nuvo {

ServerPath& ServerPath::Segment(std::string_view value) {
  // Percent-encoding leaves dots alone, and these two would change the path when it is resolved.
  // Once set, the mark stays.
  if (value == "." || value == "..") valid_ = false;
  const std::string segment = "/" + PercentEncode(value);
  text_ += segment;
  forLog_ += segment;
  return *this;
}

ServerPath& ServerPath::Query(std::string_view key, std::string_view value) {
  const std::string encoded = PercentEncode(value);
  return AddQuery(key, encoded, encoded);
}

ServerPath& ServerPath::FormQuery(std::string_view key, std::string_view value) {
  std::string encoded;
  // Works byte by byte: "a b@c" becomes a+b%40c.
  for (const char c : value) encoded += c == ' ' ? "+" : c == ':' ? "%3A" : c == '@' ? "%40" : PercentEncode({&c, 1});
  return AddQuery(key, encoded, encoded);
}

ServerPath& ServerPath::SecretQuery(std::string_view key, std::string_view value) {
  return AddQuery(key, PercentEncode(value), kTokenMask);
}

ServerPath& ServerPath::AddQuery(std::string_view key, std::string_view encoded, std::string_view logged) {
  // The first query gets "?" and later ones "&", as in ?type=1&id=2. The key is written unencoded.
  const char separator = text_.find('?') == text_.npos ? '?' : '&';
  text_ += fmt::format("{}{}={}", separator, key, encoded);
  forLog_ += fmt::format("{}{}={}", separator, key, logged);
  return *this;
}

}  // namespace nuvo
