#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvo {

/// Each reads a whole text, with blanks around it allowed.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
/// "true" or "false" in any letter case.
std::optional<bool> ParseBool(std::string_view text);

inline const char* BoolText(bool value) { return value ? "True" : "False"; }

template <class T>
std::string ArrayString(const std::vector<T>& list) {
  std::string text;
  for (const T& element : list) text += (text.empty() ? "" : ",") + element.ToString();
  return "[" + text + "]";
}

}  // namespace nuvo
