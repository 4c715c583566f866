/*
 * Wraps messages in rich-text tags and returns new strings, so calls can be nested:
 * Bold(Colored("x", "red")) gives "<b><color=red>x</color></b>". The message is inserted as it
 * stands, so tags already inside it stay active.
 */
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>

#include "engine/core/Describe.h"

/// Rich-text markup for log messages.
namespace nuvo::StringLoggingExtensions {

// clang-format off
BOOST_DEFINE_ENUM_CLASS(Colors, aqua, black, blue, brown, cyan, darkblue, fuchsia, green, grey, lightblue, lime, magenta,
                        maroon, navy, olive, purple, red, silver, teal, white, yellow)
// clang-format on

inline std::string Colored(std::string_view message, std::string_view colorCode) {
  return fmt::format("<color={}>{}</color>", colorCode, message);
}
// The enumerator's own name becomes the colour code, so renaming one changes the markup.
inline std::string Colored(std::string_view message, Colors color) { return Colored(message, EnumName(color)); }
// Sized("hi", 20) gives "<size=20>hi</size>"; the number is not checked.
inline std::string Sized(std::string_view message, int size) {
  return fmt::format("<size={}>{}</size>", size, message);
}
inline std::string Bold(std::string_view message) { return fmt::format("<b>{}</b>", message); }
inline std::string Italics(std::string_view message) { return fmt::format("<i>{}</i>", message); }

}  // namespace nuvo::StringLoggingExtensions
