/*
 * Keeps track of which rows still have to reach the server. A changed row is Outdated, collecting
 * it for upload makes it InProgress, and SetSyncStatus later moves it on or back as its caller
 * asks. Collecting and moving both take `state` first and then the tables in listStateTables_, so
 * a list table has to be in there to take part. The named sync values are separate from this cycle
 * and, apart from the token, are rows of sync_info.
 */
#include "data/database/GameDB.h"
#include "engine/core/Log.h"

namespace nuvo {
namespace {

/// Each login brings a new one, so it need never touch the disk.
constexpr std::string_view kTokenKey = "token";

}  // namespace

std::string GameDB::LoadSyncInfo(std::string_view key) {
  if (key == kTokenKey) return token_;
  std::optional<std::string> value;
  const bool read = Read("SELECT sync_info_value FROM sync_info WHERE sync_info_key=?", {key},
                         [&](auto& row) { value = row.Text(0); });
  // A failed query leaves `value` empty too, so only a query that succeeded without a row is a
  // missing key.
  if (read && !value) Log::Error("Missing key in sync_info table :{}", key);
  if (value && options_.debugQueries) Log::Info("GameDB Loaded sync info: \"{}\"=\"{}\"", key, *value);
  return value.value_or("");
}

bool GameDB::SaveSyncInfo(std::string_view key, std::string_view value) {
  // An UPDATE adds no row: an unknown key changes 0 rows and answers false, just as a failed write
  // does.
  if (key != kTokenKey) return Write("UPDATE sync_info SET sync_info_value=? WHERE sync_info_key=?", {value, key}) > 0;
  token_ = value;
  Log::HideSecret(value);
  return true;
}

bool GameDB::SetStateDataAsOutdated() {
  if (!Write("UPDATE state SET state_sync=? WHERE state_sync=?", {int(SyncStatus::Outdated), int(SyncStatus::Updated)}))
    return false;
  Log::Info("GameDB - set all updated states as outdated to force sync of all states");
  return true;
}

// A table's name cannot be bound, so it is formatted in: "level_state" sets the column
// level_state_sync. A failed write answers 0, like one that matched nothing.
int GameDB::MoveRows(std::string_view table, SyncStatus from, SyncStatus to) {
  return Write(fmt::format("UPDATE {0} SET {0}_sync=? WHERE {0}_sync=?", table), {int(to), int(from)}).value_or(0);
}

int GameDB::SetSyncStatus(SyncStatus from, SyncStatus to) {
  int moved = MoveRows("state", from, to);
  for (const std::string& table : listStateTables_) moved = MoveRows(table, from, to);
  return moved;
}

int GameDB::GetOutdatedData(std::map<std::string, std::string>& states) {
  bool any = false;
  const bool read =
      Read("SELECT state_id, state_data FROM state WHERE state_sync=?", {int(SyncStatus::Outdated)}, [&](auto& row) {
        if (options_.debugQueries) Log::Info("GameDB Syncing state to server: id={} data={}", row.Text(0), row.Text(1));
        states[std::string(row.Text(0))] = row.Text(1);
        any = true;
      });
  // Rows are marked only after a complete read. One that UpdateState writes during the upload is
  // Outdated again, so a later move from InProgress to Updated passes it by.
  return read && any ? MoveRows("state", SyncStatus::Outdated, SyncStatus::InProgress) : 0;
}

SyncUpdates GameDB::GetOutdatedData() {
  SyncUpdates updates;
  GetOutdatedData(updates.playerData);
  for (const std::string& table : listStateTables_) {
    const bool read = Read(fmt::format("SELECT {0}_id, {0}_data FROM {0} WHERE {0}_sync=? ORDER BY rowid", table),
                           {int(SyncStatus::Outdated)}, [&](const Sqlite::Row& row) {
                             Log::Info("GameDB Syncing shared to server: id={} data={}", row.Text(0), row.Text(1));
                             updates.listStateData[table].emplace_back(row.Text(1));
                           });
    // The row callback creates the table's entry, so a table without Outdated rows costs no write.
    if (read && updates.listStateData.contains(table)) MoveRows(table, SyncStatus::Outdated, SyncStatus::InProgress);
  }
  return updates;
}

}  // namespace nuvo
