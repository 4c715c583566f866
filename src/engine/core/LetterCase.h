#pragma once

#include <string>
#include <string_view>

namespace nuvo {

/// The text with its ASCII capitals made small; other characters stay as they are. Names of files and of texts'
/// keys are compared this way, whatever the locale.
std::string ToLower(std::string_view text);

}  // namespace nuvo
