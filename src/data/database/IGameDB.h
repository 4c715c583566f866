#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/database/Records.h"
#include "data/database/SyncStatus.h"
#include "engine/core/TypeName.h"
#include "engine/flow/Signal.h"

namespace nuvo {

/// The game's one database: player state, catalogues, list tables and the bookkeeping of synchronisation.
///
/// A write is on disk when it answers true (inside Transact: when that does). Apart from opening, nothing here throws:
/// a failure is logged and answered with false, 0 or nothing. A table's name must be that of an existing table.
class IGameDB {
 public:
  /// Takes one row's JSON text, and throws if it cannot read it.
  using RowReader = std::function<void(std::string_view json)>;

  virtual ~IGameDB() = default;

  /// Installs or migrates the live file and opens it. Throws when there is neither a live nor a shipped file.
  virtual void InitDB() = 0;
  /// For content tools: opens the shipped file itself.
  virtual void InitLocalDB() = 0;
  virtual void Terminate() = 0;

  /// Runs `work` so that all of its writes are stored or none. None are if a write fails, or `work` throws or answers
  /// false; the models then take back their changes too, and the answer is false. A call inside another joins it.
  virtual bool Transact(const std::function<bool()>& work) = 0;
  /// For the models: the outermost transaction began; it was undone.
  Signal<> transactionBegan, transactionUndone;

  /// Only keys that have a row can be read and written. The key "token" is held in memory and never logged.
  virtual std::string LoadSyncInfo(std::string_view key) = 0;
  virtual bool SaveSyncInfo(std::string_view key, std::string_view value) = 0;

  /// A row that could not be loaded is copied to a file beside the database before anything overwrites it.
  virtual bool ReadState(std::string_view id, const RowReader& read) = 0;
  /// Writes an existing row and marks it Outdated.
  virtual bool UpdateState(std::string_view id, std::string_view json) = 0;
  /// Writes an existing row and marks it Updated.
  virtual bool SyncState(std::string_view id, std::string_view json) = 0;
  /// Marks every Updated state row for upload.
  virtual bool SetStateDataAsOutdated() = 0;

  /// In stored order. False if any row is unreadable; `recordName` is for the log.
  virtual bool ReadConfig(std::string_view table, std::string_view recordName, const RowReader& read) = 0;
  /// Updates or inserts. An unknown table is skipped with a warning, which does not fail a transaction.
  virtual bool SaveConfig(std::string_view table, std::string_view id, std::string_view json) = 0;
  virtual std::vector<std::string> GetAllConfigTableNames() = 0;

  /// False when the list table was known already.
  virtual bool RegisterAndInitSharedState(std::string_view table) = 0;
  /// In stored order. An unreadable row is skipped.
  virtual void ReadSharedState(std::string_view table, const RowReader& read) = 0;
  /// As SaveConfig. Without a status, a row keeps the one it has and a new row is Updated.
  virtual bool SaveSharedState(std::string_view table, std::string_view id, std::string_view json,
                               std::optional<SyncStatus> status = {}) = 0;
  virtual bool DeleteSharedState(std::string_view table, std::string_view id) = 0;
  virtual bool ClearSharedStateData(std::string_view table) = 0;

  /// Moves the rows of `state` and of every list table. Answers how many moved in the last table.
  virtual int SetSyncStatus(SyncStatus from, SyncStatus to) = 0;
  /// Collects every Outdated row and marks it InProgress.
  virtual SyncUpdates GetOutdatedData() = 0;
  /// The same for `state` alone; answers the number of rows marked.
  virtual int GetOutdatedData(std::map<std::string, std::string>& states) = 0;

  template <IStateData T>
  std::optional<T> LoadState() {
    std::optional<T> record;
    ReadState(T::GetStateName(), [&](std::string_view json) { record = RecordText<T>::Salvage(json); });
    return record;
  }

  /// One unreadable row empties the whole answer.
  template <IConfigData T>
  std::vector<T> LoadConfig() {
    std::vector<T> records;
    if (!ReadConfig(T::GetTableName(), TypeName<T>(), AppendTo(records))) records.clear();
    return records;
  }

  template <ISharedData T>
  std::vector<T> LoadSharedState() {
    std::vector<T> records;
    ReadSharedState(T::GetTableName(), AppendTo(records));
    return records;
  }

  template <ISharedData T>
  bool UpdateSharedState(const T& record) {
    return SaveSharedState(T::GetTableName(), record.GetId(), RecordText<T>::Write(record), SyncStatus::Outdated);
  }

  template <ISharedData T>
  bool SyncSharedState(const T& record) {
    return SaveSharedState(T::GetTableName(), record.GetId(), RecordText<T>::Write(record), SyncStatus::Updated);
  }

 private:
  template <class T>
  static RowReader AppendTo(std::vector<T>& records) {
    return [&records](std::string_view json) { records.push_back(RecordText<T>::Read(json)); };
  }
};

}  // namespace nuvo
