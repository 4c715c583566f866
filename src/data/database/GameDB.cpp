#include "data/database/GameDB.h"

#include "data/database/Installation.h"
#include "engine/core/Log.h"

namespace nuvo {
namespace {

constexpr int kAttempts = 3;

}  // namespace

void GameDB::InitDB() {
  connection_.reset();
  if (InstallDatabase(options_.shipped, options_.live, options_.forceReset))
    return Open(options_.live, Sqlite::Mode::ReadWrite);
  Log::Error("GameDB {} cannot be used: progress will not be saved this time", options_.live.string());
  Open(options_.shipped, Sqlite::Mode::ReadOnly);
}

void GameDB::InitLocalDB() {
  RequireEditor();
  Open(options_.shipped, Sqlite::Mode::ReadWrite);
}

void GameDB::Terminate() {
  Log::Info("GameDB.Terminate()");
  connection_.reset();
}

void GameDB::Open(const std::filesystem::path& file, Sqlite::Mode mode) {
  connection_.emplace(file, mode);
  file_ = file;
  mode_ = mode;
  listStateTables_ = GetAllStateTableNames();
  // The last run may have ended during an upload.
  if (mode != Sqlite::Mode::ReadOnly) SetSyncStatus(SyncStatus::InProgress, SyncStatus::Outdated);
}

Sqlite& GameDB::Connection() {
  if (file_.empty()) throw SqliteError(0, "the database is not open");
  // Opened again after Terminate, so that what saves late in the shutdown is not lost.
  return connection_ ? *connection_ : connection_.emplace(file_, mode_);
}

bool GameDB::Transact(const std::function<bool()>& work) {
  const auto attempt = [&] {
    bool done = false;
    if (!transactionFailed_) Guarded("GameDB transaction", [&] { done = work(); });
    return done ? !transactionFailed_ : FailTransaction();
  };
  if (inTransaction_) return attempt();

  if (!Write("BEGIN IMMEDIATE")) return false;
  inTransaction_ = true;
  transactionBegan.Dispatch();
  const bool committed = attempt() && Write("COMMIT");
  inTransaction_ = transactionFailed_ = false;
  if (committed) return true;
  if (connection_ && connection_->InTransaction()) Write("ROLLBACK");
  transactionUndone.Dispatch();
  return false;
}

bool GameDB::FailTransaction() {
  transactionFailed_ = inTransaction_;
  return false;
}

bool GameDB::Read(std::string_view statement, Sqlite::Values values, const Sqlite::OnRow& onRow) {
  if (options_.debugQueries) Log::Info("GameDB Activating query: {}", statement);
  for (int attempt = 1;; ++attempt) {
    try {
      Connection().Query(statement, values, onRow);
      return true;
    } catch (const SqliteError& error) {
      // A busy file refuses before the first row. Giving up at once would start the game without its save.
      if (error.IsBusy() && attempt < kAttempts) continue;
      Log::Error("GameDB Query failed with message: {}\n{}", error.what(), statement);
      return FailTransaction();
    }
  }
}

std::optional<int> GameDB::Write(std::string_view statement, Sqlite::Values values) {
  // SQLite may have ended a failed transaction by itself; a further write would then be stored on its own.
  for (int attempt = 1; !transactionFailed_; ++attempt) {
    try {
      const int changed = Connection().Execute(statement, values);
      if (options_.debugQueries) Log::Info("GameDB Activated query (affected {} rows):\n{}", changed, statement);
      return changed;
    } catch (const SqliteError& error) {
      const bool canRetry = !inTransaction_ || (error.IsBusy() && connection_->InTransaction());
      const bool givesUp = !canRetry || attempt == kAttempts;
      // A failure that a further attempt may mend is still told, as a warning.
      Log::Write(givesUp ? LogLevel::Error : LogLevel::Warning,
                 Log::Format("GameDB Query failed with message: {}\n{}", error.what(), statement));
      // Waiting out the other writer is the fix: rebuilding a file that another program holds would lose its writes.
      if (error.IsBusy() && canRetry)
        Log::Info("GameDB Query failed due locked database, attempting to fix #{}", attempt);
      else
        Log::Write(givesUp ? LogLevel::Warning : LogLevel::Info,
                   Log::Format("GameDB Query failed due error (not fixed): {}\n{}", error.what(), statement));
      if (attempt == kAttempts) Log::Warning("GameDB Failed to perform query 3 times. Canceling query.\n");
      if (givesUp) break;
    }
  }
  FailTransaction();
  return {};
}

bool GameDB::TableExists(std::string_view table, std::string_view ending) {
  bool exists = false;
  Read("SELECT name FROM sqlite_master WHERE type='table' AND name=?", {table}, [&](auto&) { exists = true; });
  return exists && table.ends_with(ending);
}

bool GameDB::RequireTable(std::string_view table, std::string_view ending) {
  if (TableExists(table, ending)) return true;
  Log::Error("GameDB There is no {} table {}", ending.substr(1), table);
  return false;
}

std::vector<std::string> GameDB::GetAllTableNamesWithPostfix(std::string_view ending) {
  std::vector<std::string> names;
  Read("SELECT tbl_name FROM sqlite_master WHERE type='table'", {}, [&](const Sqlite::Row& row) {
    if (row.Text(0).ends_with(ending)) names.emplace_back(row.Text(0));
  });
  return names;
}

std::vector<std::string> GameDB::GetAllConfigTableNames() { return GetAllTableNamesWithPostfix("_config"); }

std::vector<std::string> GameDB::GetAllStateTableNames() { return GetAllTableNamesWithPostfix("_state"); }

}  // namespace nuvo
