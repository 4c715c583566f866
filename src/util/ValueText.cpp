/*
 * Parses whole texts into values, with an empty result for failure, so that "0" or "false" cannot
 * be mistaken for unreadable text.
 */
#include "util/ValueText.h"

namespace nuvo {

// "12.5" gives nothing, as ".5" is left over.
std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = StringExtensions::ToLower(StringExtensions::Trim(text));
  if (word != "true" && word != "false") return {};
  return word == "true";
}

}  // namespace nuvo
