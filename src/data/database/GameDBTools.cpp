/*
 * Gives content tools direct access to raw state rows, configuration rows and the content version.
 * Table names become part of the SQL text, so the operations that take one first check that the
 * table exists. Those that change configuration or the version also assert that they run in the
 * editor, while the raw state operations do not.
 */
#include "data/database/GameDB.h"
#include "engine/core/Log.h"
#include "kernel/log/Debugger.h"

namespace nuvo {

void GameDB::RequireEditor() const {
  Debugger::Assert(options_.inEditor, "GameDB - this operation is for content tools only");
}

std::vector<StateRawData> GameDB::LoadStateRawData() {
  std::vector<StateRawData> rows;
  Guarded("GameDB LoadStateRawData", [&] { StateRawData::ReadAll(Connection(), rows); });
  return rows;
}

bool GameDB::SaveStateRawData(std::string_view table, const StateRawData& row) {
  if (!TableExists(table)) {
    Log::Warning("GameDB - Skipping save of non existing state table: {}", table);
    return false;
  }
  // Renaming and saving succeed or fail together. With OriginalId "a" and ID "b", row "a" becomes
  // "b" first, so that the save meets it under its new id and no row "a" stays behind.
  return Transact([&] {
    Write(fmt::format("UPDATE {0} SET {0}_id=? WHERE {0}_id=?", table), {row.ID, row.OriginalId});
    return SaveRow(table, row.ID, row.RawData, row.Sync);
  });
}

bool GameDB::DeleteConfig(std::string_view table, std::string_view id) {
  RequireEditor();
  if (!TableExists(table)) {
    Log::Warning("GameDB - Skipping delete from non existing config table: {}", table);
    return false;
  }
  const std::optional<int> deleted = Write(fmt::format("DELETE FROM {0} WHERE {0}_id=?", table), {id});
  // A failed write holds no number, which is neither equal to 0 nor greater: it skips this message
  // and still answers false.
  if (deleted == 0) Log::Info("GameDB Delete failed ({}), config already deleted or did not exist", id);
  return deleted > 0;
}

bool GameDB::DeleteAllConfigs(std::string_view table) {
  RequireEditor();
  if (!TableExists(table)) {
    Log::Warning("GameDB - Skipping delete from non existing config table: {}", table);
    return false;
  }
  const std::optional<int> deleted = Write(fmt::format("DELETE FROM {}", table));
  if (deleted == 0) Log::Info("GameDB Delete failed, table already empty");
  return deleted > 0;
}

void GameDB::IncrementLocalDBVersion() {
  RequireEditor();
  // IsOutdated compares this number, so raising it in the shipped file makes installed copies with
  // a lower one migrate.
  Write("UPDATE db_version SET db_version_version = db_version_version + 1");
}

}  // namespace nuvo
