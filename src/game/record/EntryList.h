#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace nuvo {

/// The saved form of a list of names: each follows a ";", as in ";Map;Dress".
namespace EntryList {

std::vector<std::string> Split(std::string_view text);
std::string Join(const std::vector<std::string>& entries);
/// Whole entries only: ";BoyDress" does not contain "Dress".
bool Contains(std::string_view text, std::string_view entry);

}  // namespace EntryList

}  // namespace nuvo
