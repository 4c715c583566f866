#pragma once

#include <string>
#include <string_view>

/// Texts are UTF-8. These are the engine's own; util names them beside its other text functions.
namespace nuvo {

/// The text with its ASCII capitals made small; other characters stay as they are, whatever the locale. Names of files
/// and of texts' keys are compared this way.
std::string ToLower(std::string_view text);

/// Whether a byte begins a character rather than continuing one.
constexpr bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

}  // namespace nuvo
