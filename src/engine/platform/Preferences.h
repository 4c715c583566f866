#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Service.h"

namespace nuvo {

/// Small named values that last from run to run: `Service<Preferences>()`.
///
/// A value keeps its type; reading it as another gives the fallback. Every change is on disk when the call returns.
/// Nothing here throws: a failed write is logged and the value kept for this run; a damaged file is set aside.
class Preferences {
 public:
  using Value = std::variant<int, float, std::string>;

  /// The store in the data folder.
  Preferences();
  explicit Preferences(std::filesystem::path file);

  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  /// Null when the key is absent; valid until the next change.
  const Value* Find(std::string_view key) const;
  bool HasKey(std::string_view key) const { return Find(key) != nullptr; }

  void SetInt(std::string_view key, int value) { Set(key, value); }
  void SetFloat(std::string_view key, float value) { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes again what an earlier failure kept from the disk.
  void Save();

 private:
  void Load();
  void Set(std::string_view key, Value value);
  void Write();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool unsaved_ = false;
};

}  // namespace nuvo
