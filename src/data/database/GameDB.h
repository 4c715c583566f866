#pragma once

#include <filesystem>
#include <optional>
#include <set>

#include "data/database/IGameDB.h"
#include "data/database/Sqlite.h"
#include "data/database/StateRawData.h"

namespace nuvo {

struct GameDBOptions {
  /// The file that comes with the game, and the player's copy of it.
  std::filesystem::path shipped, live;
  /// Replaces the live file's catalogue whatever its version.
  bool forceReset = false;
  /// Logs every statement, without its values.
  bool debugQueries = false;
  /// Allows the operations for content tools.
  bool inEditor = false;
};

/// IGameDB on a SQLite file. If no live file can be had, as on a full disk, it reads the shipped one and every write
/// fails: the game can still be played.
class GameDB : public IGameDB {
 public:
  explicit GameDB(GameDBOptions options) : options_(std::move(options)) {}

  void InitDB() override;
  void InitLocalDB() override;
  void Terminate() override;
  bool Transact(const std::function<bool()>& work) override;

  std::string LoadSyncInfo(std::string_view key) override;
  bool SaveSyncInfo(std::string_view key, std::string_view value) override;

  bool ReadState(std::string_view id, const RowReader& read) override;
  bool UpdateState(std::string_view id, std::string_view json) override;
  bool SyncState(std::string_view id, std::string_view json) override;
  bool SetStateDataAsOutdated() override;

  bool ReadConfig(std::string_view table, std::string_view recordName, const RowReader& read) override;
  bool SaveConfig(std::string_view table, std::string_view id, std::string_view json) override;
  std::vector<std::string> GetAllConfigTableNames() override;

  bool RegisterAndInitSharedState(std::string_view table) override;
  void ReadSharedState(std::string_view table, const RowReader& read) override;
  bool SaveSharedState(std::string_view table, std::string_view id, std::string_view json,
                       std::optional<SyncStatus> status = {}) override;
  bool DeleteSharedState(std::string_view table, std::string_view id) override;
  bool ClearSharedStateData(std::string_view table) override;

  int SetSyncStatus(SyncStatus from, SyncStatus to) override;
  SyncUpdates GetOutdatedData() override;
  int GetOutdatedData(std::map<std::string, std::string>& states) override;

  std::vector<std::string> GetAllStateTableNames();
  std::vector<std::string> GetAllTableNamesWithPostfix(std::string_view ending);
  std::vector<StateRawData> LoadStateRawData();
  /// Updates the row of its `OriginalId`, or inserts it.
  bool SaveStateRawData(std::string_view table, const StateRawData& row);

  /// For content tools; anywhere else each logs an error and throws.
  bool DeleteConfig(std::string_view table, std::string_view id);
  bool DeleteAllConfigs(std::string_view table);
  bool DeleteStateRawData(std::string_view table, std::string_view id) { return DeleteConfig(table, id); }
  bool DeleteAllStateRawDatas(std::string_view table) { return DeleteAllConfigs(table); }
  void IncrementLocalDBVersion();

 private:
  void Open(const std::filesystem::path& file, Sqlite::Mode mode);
  Sqlite& Connection();
  bool Read(std::string_view statement, Sqlite::Values values, const Sqlite::OnRow& onRow);
  /// The number of rows changed, or nothing after a failure, which also fails the running transaction.
  std::optional<int> Write(std::string_view statement, Sqlite::Values values = {});
  bool FailTransaction();

  bool SaveState(std::string_view id, std::string_view json, SyncStatus status);
  bool SetAsideState(std::string_view id);
  bool SaveRow(std::string_view table, std::string_view id, std::string_view json, std::optional<SyncStatus> status);
  int MoveRows(std::string_view table, SyncStatus from, SyncStatus to);
  /// A table's name goes into a statement only after this.
  bool TableExists(std::string_view table, std::string_view ending = "");
  bool RequireTable(std::string_view table, std::string_view ending);
  void RequireEditor() const;

  GameDBOptions options_;
  std::filesystem::path file_;
  Sqlite::Mode mode_ = Sqlite::Mode::ReadOnly;
  std::optional<Sqlite> connection_;
  std::vector<std::string> listStateTables_;
  /// Rows whose text no model has seen, and which a save would therefore destroy.
  std::set<std::string, std::less<>> unreadStates_;
  std::string token_;
  bool inTransaction_ = false, transactionFailed_ = false;
};

}  // namespace nuvo
