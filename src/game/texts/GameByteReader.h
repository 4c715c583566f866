#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvo {

using TextDictionary = std::map<std::string, std::string, std::less<>>;

/// Splits the UTF-8 bytes of a language file, which must outlive it. In both forms "\n" stands for a line break.
class GameByteReader {
 public:
  explicit GameByteReader(std::string_view bytes);

  bool canRead() const { return !rest_.empty(); }
  /// Up to the next carriage return or line feed; nothing at the end.
  std::optional<std::string_view> ReadLine(bool skipEmptyLines = true);
  /// All "key = value" lines. Comments ("//") and malformed lines are skipped; a later key replaces an earlier one.
  TextDictionary ReadDictionary();
  /// The cells of the next comma-separated row; nothing at the end.
  std::optional<std::vector<std::string>> ReadCSV();

 private:
  std::string_view rest_;
};

}  // namespace nuvo
