/*
 * Parses whole texts into numbers and booleans, and answers nothing when a part does not fit.
 */
#include "data/elements/ValueText.h"

#include <charconv>

#include "util/StringExtensions.h"

namespace nuvo {
namespace {

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = StringExtensions::Trim(text);
  // from_chars accepts a minus but no plus, so "+5" is cut to "5" first.
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Stopping early counts as failure, so "12px" is no number; nor is 3000000000 as an int, being
  // out of range.
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) { return ParseNumber<int>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseNumber<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  const std::string word = StringExtensions::ToLower(StringExtensions::Trim(text));
  if (word != "true" && word != "false") return {};
  return word == "true";
}

}  // namespace nuvo
