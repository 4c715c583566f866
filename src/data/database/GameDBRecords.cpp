/*
 * Reads and writes the game's records, each a row of JSON text under an id. Single states live in
 * the table "state"; config and shared tables carry their own name as the prefix of their columns,
 * and their saves meet in SaveRow. A state that its reader could not take is remembered in
 * unreadStates_, and SaveState has SetAsideState copy its text to a file before overwriting it.
 * Failures are logged and answered with false rather than thrown.
 */
#include <algorithm>
#include <system_error>

#include "data/database/GameDB.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace nuvo {
namespace {

constexpr std::string_view kSelectState = "SELECT state_data FROM state WHERE state_id=?";

// For "level_state" this gives SELECT level_state_data FROM level_state ORDER BY rowid. A table
// name cannot be bound as a value, so callers check it with RequireTable first.
std::string SelectAllData(std::string_view table) {
  return fmt::format("SELECT {0}_data FROM {0} ORDER BY rowid", table);
}

/// What the reader threw, if it did.
std::optional<std::string> FailureOf(const IGameDB::RowReader& read, std::string_view json) {
  // Turns the exception into a value, because GameDB::Read catches only SqliteError and anything
  // else would escape through the running query.
  try {
    read(json);
    return {};
  } catch (const std::exception& error) {
    return error.what();
  }
}

}  // namespace

bool GameDB::ReadState(std::string_view id, const RowReader& read) {
  // Starts out as a failure and is replaced only when a row arrives, so an absent row and a failed
  // query both count as unread.
  std::optional<std::string> failure = "its row is missing";
  Read(kSelectState, {id}, [&](const Sqlite::Row& row) { failure = FailureOf(read, row.Text(0)); });
  if (!failure) {
    unreadStates_.erase(std::string(id));
    return true;
  }
  Log::Error("GameDB failed loading state: {} ({})", id, *failure);
  unreadStates_.emplace(id);
  return false;
}

bool GameDB::UpdateState(std::string_view id, std::string_view json) {
  // An update that matches no row also fails the running transaction. SyncState merely answers
  // false in that case.
  return SaveState(id, json, SyncStatus::Outdated) || FailTransaction();
}

bool GameDB::SyncState(std::string_view id, std::string_view json) { return SaveState(id, json, SyncStatus::Updated); }

bool GameDB::SaveState(std::string_view id, std::string_view json, SyncStatus status) {
  if (unreadStates_.contains(id) && !SetAsideState(id)) return FailTransaction();
  // Write gives nothing on failure, and an empty optional is never greater than 0, so a failed
  // statement and an unknown id both answer false. No row is inserted here.
  return Write("UPDATE state SET state_data=?, state_sync=? WHERE state_id=?", {json, int(status), id}) > 0;
}

bool GameDB::SetAsideState(std::string_view id) {
  std::string text;
  if (!Read(kSelectState, {id}, [&](const Sqlite::Row& row) { text = row.Text(0); })) return false;
  try {
    // The id is that of a model's record, never one from outside.
    const std::filesystem::path file = options_.live.parent_path() / fmt::format("{}.json", id);
    // With no text there is nothing to keep, and the state is simply released for saving.
    if (!text.empty()) {
      WriteFileAtomically(file, text);
      Log::Warning("GameDB Kept the unreadable state {} as {}", id, SetAside(file).value_or(file).string());
    }
  } catch (const std::system_error& error) {
    Log::Error("GameDB Not overwriting the unreadable state {}: {}", id, error.what());
    return false;
  }
  // Reached only once the copy is kept. After a failed copy the mark stays, and the next save
  // tries the copy again before it touches the row.
  unreadStates_.erase(std::string(id));
  return true;
}

bool GameDB::ReadConfig(std::string_view table, std::string_view recordName, const RowReader& read) {
  std::optional<std::string> failure;
  const bool complete = RequireTable(table, "_config") && Read(SelectAllData(table), {}, [&](const Sqlite::Row& row) {
                          // After the first failure the remaining rows are passed over. Those
                          // before it have already reached the reader, even though the answer is
                          // false.
                          if (!failure) failure = FailureOf(read, row.Text(0));
                        });
  if (failure)
    Log::Error("{}:GameDB Loading config item failed by model exception:\nException message: {}", recordName, *failure);
  return complete && !failure;
}

bool GameDB::SaveConfig(std::string_view table, std::string_view id, std::string_view json) {
  if (TableExists(table, "_config")) return SaveRow(table, id, json, {});
  Log::Warning("GameDB - Skipping save of non existing config table: {}", table);
  return false;
}

bool GameDB::RegisterAndInitSharedState(std::string_view table) {
  if (std::ranges::find(listStateTables_, table) != listStateTables_.end()) return false;
  if (RequireTable(table, "_state")) {
    listStateTables_.emplace_back(table);
    MoveRows(table, SyncStatus::InProgress, SyncStatus::Outdated);
  }
  return true;
}

void GameDB::ReadSharedState(std::string_view table, const RowReader& read) {
  if (!RequireTable(table, "_state")) return;
  Read(SelectAllData(table), {}, [&](const Sqlite::Row& row) {
    // Each row is judged alone: a bad one is logged and skipped, and the rows after it are still
    // read.
    if (const auto failure = FailureOf(read, row.Text(0))) {
      Log::Warning("GameDB Loading shared item failed by  exception:\nException message: {}\nSkipped item: {}",
                   *failure, row.Text(0));
    }
  });
}

bool GameDB::SaveSharedState(std::string_view table, std::string_view id, std::string_view json,
                             std::optional<SyncStatus> status) {
  if (TableExists(table, "_state")) return SaveRow(table, id, json, status);
  Log::Warning("GameDB - Skipping save of non existing state table: {}", table);
  return false;
}

bool GameDB::SaveRow(std::string_view table, std::string_view id, std::string_view json,
                     std::optional<SyncStatus> status) {
  const auto write = [&](fmt::format_string<std::string_view&> plain, fmt::format_string<std::string_view&> marked) {
    return status ? Write(fmt::format(marked, table), {id, json, int(*status)})
                  : Write(fmt::format(plain, table), {id, json});
  };
  // The parameters are numbered because the values come with the id first, while the UPDATE names
  // the id last. Without a status, the sync column of an existing row stays as it is.
  std::optional<int> changed =
      write("UPDATE {0} SET {0}_data=?2 WHERE {0}_id=?1", "UPDATE {0} SET {0}_data=?2, {0}_sync=?3 WHERE {0}_id=?1");
  // Exactly 0 means that no row has this id, so one is inserted. A failed UPDATE gives an empty
  // optional, which does not equal 0, and no INSERT follows.
  if (changed == 0) {
    changed = write("INSERT INTO {0} ({0}_id, {0}_data) VALUES (?, ?)",
                    "INSERT INTO {0} ({0}_id, {0}_data, {0}_sync) VALUES (?, ?, ?)");
  }
  return changed > 0;
}

bool GameDB::DeleteSharedState(std::string_view table, std::string_view id) {
  // Deleting an id that is not there answers false.
  return RequireTable(table, "_state") && Write(fmt::format("DELETE FROM {0} WHERE {0}_id=?", table), {id}) > 0;
}

bool GameDB::ClearSharedStateData(std::string_view table) {
  if (!RequireTable(table, "_state")) return false;
  const std::optional<int> deleted = Write(fmt::format("DELETE FROM {}", table));
  if (deleted) Log::Info("Clear shared table \"{}\" - {} rows", table, *deleted);
  // Clearing a table that is already empty succeeds: 0 deleted rows is still a value.
  return deleted.has_value();
}

}  // namespace nuvo
