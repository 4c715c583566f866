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

}  // namespace nuvo
