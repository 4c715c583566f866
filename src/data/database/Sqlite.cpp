#include "data/database/Sqlite.h"

#include <sqlite3.h>

namespace nuvo {
namespace {

/// Long enough for another program's read to end, short enough not to freeze the game.
constexpr int kBusyMilliseconds = 100;

sqlite3* Handle(const std::shared_ptr<void>& connection) { return static_cast<sqlite3*>(connection.get()); }

}  // namespace

bool SqliteError::IsBusy() const { return code == SQLITE_BUSY; }

// SQLITE_ERROR is what a missing table gives, as in a file of no bytes.
bool SqliteError::IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

int Sqlite::Row::ColumnCount() const { return sqlite3_column_count(static_cast<sqlite3_stmt*>(statement_)); }

std::string_view Sqlite::Row::Text(int column) const {
  auto* statement = static_cast<sqlite3_stmt*>(statement_);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : "";
}

int Sqlite::Row::Int(int column) const { return sqlite3_column_int(static_cast<sqlite3_stmt*>(statement_), column); }

Sqlite::Sqlite(const std::filesystem::path& file, Mode mode) {
  const int flags = mode == Mode::ReadOnly    ? SQLITE_OPEN_READONLY
                    : mode == Mode::ReadWrite ? SQLITE_OPEN_READWRITE
                                              : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  sqlite3* handle = nullptr;
  const int result = sqlite3_open_v2(file.c_str(), &handle, flags, nullptr);
  connection_ = std::shared_ptr<sqlite3>(handle, sqlite3_close);
  Check(result);
  sqlite3_busy_timeout(handle, kBusyMilliseconds);
}

int Sqlite::Execute(std::string_view statement, const Values& values) {
  Query(statement, values, [](const Row&) {});
  return sqlite3_changes(Handle(connection_));
}

void Sqlite::Query(std::string_view statement, const Values& values, const OnRow& onRow) {
  sqlite3_stmt* prepared = nullptr;
  Check(sqlite3_prepare_v2(Handle(connection_), statement.data(), int(statement.size()), &prepared, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(prepared, sqlite3_finalize);
  for (int place = 1; const auto& value : values) {
    // A view of nothing has no address, which would be bound as NULL.
    const auto* text = std::get_if<std::string_view>(&value);
    Check(text ? sqlite3_bind_text(prepared, place, text->empty() ? "" : text->data(), int(text->size()), SQLITE_STATIC)
               : sqlite3_bind_int(prepared, place, std::get<int>(value)));
    ++place;
  }
  int result = SQLITE_OK;
  while ((result = sqlite3_step(prepared)) == SQLITE_ROW) onRow(Row(prepared));
  if (result != SQLITE_DONE) Check(result);
}

std::string Sqlite::QueryText(std::string_view statement, const Values& values) {
  std::string text;
  Query(statement, values, [&, first = true](const Row& row) mutable {
    if (std::exchange(first, false)) text = row.Text(0);
  });
  return text;
}

void Sqlite::ExecuteScript(const std::string& script) {
  Check(sqlite3_exec(Handle(connection_), script.c_str(), nullptr, nullptr, nullptr));
}

void Sqlite::CopyFrom(Sqlite& source) {
  sqlite3_backup* backup = sqlite3_backup_init(Handle(connection_), "main", Handle(source.connection_), "main");
  if (!backup) Check(sqlite3_errcode(Handle(connection_)));
  const int copied = sqlite3_backup_step(backup, -1);
  Check(sqlite3_backup_finish(backup));
  if (copied != SQLITE_DONE) throw SqliteError(copied, sqlite3_errstr(copied));
}

bool Sqlite::InTransaction() const { return !sqlite3_get_autocommit(Handle(connection_)); }

void Sqlite::Check(int result) const {
  if (result != SQLITE_OK) throw SqliteError(result & 0xff, sqlite3_errmsg(Handle(connection_)));
}

}  // namespace nuvo
