/*
 * Formats a message first and logs the result as an argument behind a shared tag, so braces in the
 * finished text are not read as placeholders.
 */
#pragma once

#include <string_view>

#include "engine/core/Log.h"

namespace nuvo {

inline constexpr std::string_view kSyncTag = "<b><color=teal>ModelSync</color></b>";

template <class... Args>
void LogSync(fmt::format_string<Args...> format, Args&&... args) {
  Log::Info("{}: {}", kSyncTag, Log::Format(format, std::forward<Args>(args)...));
}

}  // namespace nuvo
