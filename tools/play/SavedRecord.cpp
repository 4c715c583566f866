/*
 * Fetches the player's record from the SQLite file as JSON text and picks one field out of it.
 * Each call opens the file anew, read-only, so it sees what has been saved by then.
 */
#include "tools/play/SavedRecord.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

namespace nuvo::play {

namespace {

std::string ReadRecord(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  int result = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READONLY, nullptr);
  // SQLite may hand out a connection even when opening fails; it has to be closed too, and it must
  // stay open for sqlite3_errmsg below.
  const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> database(opened, &sqlite3_close);

  std::string record;
  const auto keep = [](void* text, int, char** values, char**) {
    *static_cast<std::string*>(text) = values[0] ? values[0] : "";
    // Zero lets the query go on; anything else would abort it.
    return 0;
  };
  if (result == SQLITE_OK) {
    result =
        sqlite3_exec(opened, "SELECT state_data FROM state WHERE state_id = 'GameRecordState'", keep, &record, nullptr);
  }
  if (result != SQLITE_OK) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), sqlite3_errmsg(opened)));
  }
  if (record.empty()) throw std::runtime_error(file.string() + " holds no record");
  return record;
}

}  // namespace

Json ReadSavedField(const std::filesystem::path& dataFolder, std::string_view field) {
  const Json record = Json::parse(ReadRecord(dataFolder / "DB/game.db"));
  // "showRecordList.0" becomes the JSON pointer "/showRecordList/0".
  std::string path = fmt::format("/{}", field);
  std::ranges::replace(path, '.', '/');
  const Json::json_pointer pointer(path);
  if (!record.contains(pointer)) throw std::runtime_error(fmt::format("the saved record has no {}", field));
  return record.at(pointer);
}

}  // namespace nuvo::play
