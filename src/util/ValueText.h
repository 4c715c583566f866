#pragma once

#include <charconv>
#include <optional>
#include <string_view>

#include "util/StringExtensions.h"

namespace nuvo {

/// Reads a whole text as a number, with blanks around it and a leading '+' allowed; empty when anything is left over.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  text = StringExtensions::Trim(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size()) return {};
  return number;
}

/// Each reads a whole text, with blanks around it allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

}  // namespace nuvo
