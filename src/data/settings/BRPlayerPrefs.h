#pragma once

#include <string>
#include <string_view>

namespace nuvo {

/// The game's way into the preference store. A read of an absent key answers its default; a failed write is logged.
namespace BRPlayerPrefs {

void SetValue(std::string_view key, int value);
/// Stored as 1 or 0.
void SetValue(std::string_view key, bool value);
void SetValue(std::string_view key, float value);
void SetValue(std::string_view key, std::string_view value);
/// Without this, a literal would be taken for a bool.
inline void SetValue(std::string_view key, const char* value) { SetValue(key, std::string_view(value)); }

int GetValue(std::string_view key, int fallback);
/// True only for a stored 1.
bool GetValue(std::string_view key, bool fallback);
float GetValue(std::string_view key, float fallback);
std::string GetValue(std::string_view key, std::string_view fallback);
inline std::string GetValue(std::string_view key, const char* fallback) {
  return GetValue(key, std::string_view(fallback));
}

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void DeleteAll();
void Save();

}  // namespace BRPlayerPrefs

}  // namespace nuvo
