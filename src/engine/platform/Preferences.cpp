/*
 * Keeps the game's settings as typed values in memory and mirrors them to one JSON file. The
 * constructor loads the file, the getters read memory alone, and each real change rewrites the
 * whole file at once. A failed write leaves the unsaved mark set, so that Save, or setting an
 * equal value, tries again.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"

namespace nuvo {

namespace {

template <class T, class Fallback>
T ValueOr(const Preferences::Value* value, Fallback fallback) {
  // get_if answers null for a null pointer as well as for another type, so a missing key and a
  // mismatched one both give the fallback: an int 3 read by GetFloat is not converted.
  const T* typed = std::get_if<T>(value);
  return typed ? *typed : T(fallback);
}

}  // namespace

Preferences::Preferences() : Preferences(DataFolder() / "preferences.json") {}

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

int Preferences::GetInt(std::string_view key, int fallback) const { return ValueOr<int>(Find(key), fallback); }

float Preferences::GetFloat(std::string_view key, float fallback) const { return ValueOr<float>(Find(key), fallback); }

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr<std::string>(Find(key), fallback);
}

const Preferences::Value* Preferences::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : &found->second;
}

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Write();
}

void Preferences::DeleteAll() {
  values_.clear();
  Write();
}

void Preferences::Save() {
  if (unsaved_) Write();
}

void Preferences::Load() {
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  const Json stored = TryParseJson(ReadFile(file_).value_or("")).value_or(Json());
  if (!stored.is_object()) {
    Log::Warning("The preferences in {} cannot be read; they are kept as {} and the game starts with its defaults",
                 file_.string(), SetAside(file_).value_or(file_).filename().string());
    return;
  }
  // Integers and floats stay apart because a float 3 is written as 3.0. Other kinds, such as
  // booleans or arrays, are skipped, and the next Write leaves them out of the file.
  for (const auto& [key, value] : stored.items()) {
    if (value.is_number_integer()) values_[key] = value.get<int>();
    if (value.is_number_float()) values_[key] = value.get<float>();
    if (value.is_string()) values_[key] = value.get<std::string>();
  }
}

void Preferences::Set(std::string_view key, Value value) {
  // An equal value costs no write unless an earlier one failed. The comparison includes the type,
  // so an int 1 replaces a float 1.
  if (const Value* old = Find(key); old && *old == value) return Save();
  values_.insert_or_assign(std::string(key), std::move(value));
  Write();
}

void Preferences::Write() {
  Json stored = Json::object();
  for (const auto& [key, value] : values_) std::visit([&](const auto& typed) { stored[key] = typed; }, value);
  try {
    // Invalid UTF-8 is replaced, since dump would otherwise throw an exception that the handler
    // below does not catch.
    WriteFileAtomically(file_, stored.dump(2, ' ', false, Json::error_handler_t::replace));
    unsaved_ = false;
  } catch (const std::system_error& error) {
    // Logged for the first failure only, until a write succeeds again.
    if (!unsaved_) Log::Error("The preferences are not saved: {}", error.what());
    unsaved_ = true;
  }
}

}  // namespace nuvo
