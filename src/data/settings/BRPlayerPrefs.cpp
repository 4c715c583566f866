/*
 * Gives typed access to the Preferences service, with the overload chosen by the type of the value
 * or fallback. Nothing is cached here, and the setters don't call Save themselves.
 */
#include "data/settings/BRPlayerPrefs.h"

#include "engine/platform/Preferences.h"

namespace nuvo {

namespace BRPlayerPrefs {

void SetValue(std::string_view key, int value) { Service<Preferences>().SetInt(key, value); }
// Bools are kept as 1 or 0. The cast selects the int overload; without it the function would call
// itself without end.
void SetValue(std::string_view key, bool value) { SetValue(key, int(value)); }
void SetValue(std::string_view key, float value) { Service<Preferences>().SetFloat(key, value); }
void SetValue(std::string_view key, std::string_view value) { Service<Preferences>().SetString(key, value); }

int GetValue(std::string_view key, int fallback) { return Service<Preferences>().GetInt(key, fallback); }
// Only a stored 1 reads as true; a 2 reads as false.
bool GetValue(std::string_view key, bool fallback) { return GetValue(key, int(fallback)) == 1; }
float GetValue(std::string_view key, float fallback) { return Service<Preferences>().GetFloat(key, fallback); }
std::string GetValue(std::string_view key, std::string_view fallback) {
  return Service<Preferences>().GetString(key, fallback);
}

bool HasKey(std::string_view key) { return Service<Preferences>().HasKey(key); }
void DeleteKey(std::string_view key) { Service<Preferences>().DeleteKey(key); }
void DeleteAll() { Service<Preferences>().DeleteAll(); }
void Save() { Service<Preferences>().Save(); }

}  // namespace BRPlayerPrefs

}  // namespace nuvo
