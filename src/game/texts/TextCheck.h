#pragma once

#include <string>
#include <string_view>
#include <vector>

/// For the content check.
namespace nuvo::TextCheck {

/// A line for each key that one language has and another lacks.
std::vector<std::string> MissingTexts();
/// Throws unless English has the key.
void RequireKey(std::string_view key);

}  // namespace nuvo::TextCheck
