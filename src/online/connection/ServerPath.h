#pragma once

#include <string>
#include <string_view>

namespace nuvo {

/// What follows the server's address, built so that no value can change what is asked for:
/// `ServerPath("players").Segment(id).Query("score", "7")`.
class ServerPath {
 public:
  /// Taken as it is.
  explicit ServerPath(std::string_view start) : text_(start), forLog_(start) {}

  /// "." and ".." make the path invalid.
  ServerPath& Segment(std::string_view value);
  ServerPath& Query(std::string_view key, std::string_view value);
  /// Encoded as a form's field, with "+" for a blank.
  ServerPath& FormQuery(std::string_view key, std::string_view value);
  /// Masked in the log.
  ServerPath& SecretQuery(std::string_view key, std::string_view value);

  bool IsValid() const { return valid_; }
  const std::string& Text() const { return text_; }
  const std::string& ForLog() const { return forLog_; }

 private:
  ServerPath& AddQuery(std::string_view key, std::string_view encoded, std::string_view logged);

  std::string text_, forLog_;
  bool valid_ = true;
};

}  // namespace nuvo
