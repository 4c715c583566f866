#include "data/database/Sqlite.h"

#include <sqlite3.h>

#include <map>

namespace nuvo {
namespace {

/// Long enough for another program's read to end, short enough not to freeze the game.
constexpr int kBusyMilliseconds = 100;

/// More than the game's distinct statements; a statement made from a table's name is one of a few too.
constexpr size_t kKeptStatements = 64;

}  // namespace

/// The handle and the statements compiled on it, which must be finalised before it closes.
struct Sqlite::Connection {
  struct Kept {
    sqlite3_stmt* statement = nullptr;
    bool running = false;
  };

  ~Connection() {
    for (auto& [text, one] : kept) sqlite3_finalize(one.statement);
    sqlite3_close(handle);
  }

  sqlite3* handle = nullptr;
  std::map<std::string, Kept, std::less<>> kept;
};

/// A compiled statement for one run: a kept one, reset and unbound when the run ends, or for a statement that is
/// already running further up (a query inside a query's row) or when the store is full, one of its own.
class Sqlite::Statement {
 public:
  Statement(Connection& connection, std::string_view text) {
    auto found = connection.kept.find(text);
    if (found != connection.kept.end() && !found->second.running) {
      kept_ = &found->second;
    } else if (found == connection.kept.end() && connection.kept.size() < kKeptStatements) {
      sqlite3_stmt* prepared = nullptr;
      result = sqlite3_prepare_v3(connection.handle, text.data(), int(text.size()), SQLITE_PREPARE_PERSISTENT,
                                  &prepared, nullptr);
      if (result != SQLITE_OK) return;
      kept_ = &connection.kept.emplace(std::string(text), Connection::Kept{prepared}).first->second;
    } else {
      result = sqlite3_prepare_v2(connection.handle, text.data(), int(text.size()), &own_, nullptr);
      return;
    }
    kept_->running = true;
  }

  ~Statement() {
    if (own_) sqlite3_finalize(own_);
    if (!kept_) return;
    sqlite3_reset(kept_->statement);
    sqlite3_clear_bindings(kept_->statement);
    kept_->running = false;
  }

  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  sqlite3_stmt* get() const { return kept_ ? kept_->statement : own_; }

  int result = SQLITE_OK;

 private:
  Connection::Kept* kept_ = nullptr;
  sqlite3_stmt* own_ = nullptr;
};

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
  connection_ = std::make_shared<Connection>();
  const int result = sqlite3_open_v2(file.c_str(), &connection_->handle, flags, nullptr);
  Check(result);
  sqlite3_busy_timeout(connection_->handle, kBusyMilliseconds);
}

int Sqlite::Execute(std::string_view statement, const Values& values) {
  Query(statement, values, [](const Row&) {});
  return sqlite3_changes(connection_->handle);
}

void Sqlite::Query(std::string_view statement, const Values& values, const OnRow& onRow) {
  const Statement compiled(*connection_, statement);
  Check(compiled.result);
  sqlite3_stmt* prepared = compiled.get();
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
  Check(sqlite3_exec(connection_->handle, script.c_str(), nullptr, nullptr, nullptr));
}

void Sqlite::CopyFrom(Sqlite& source) {
  sqlite3_backup* backup = sqlite3_backup_init(connection_->handle, "main", source.connection_->handle, "main");
  if (!backup) Check(sqlite3_errcode(connection_->handle));
  const int copied = sqlite3_backup_step(backup, -1);
  Check(sqlite3_backup_finish(backup));
  if (copied != SQLITE_DONE) throw SqliteError(copied, sqlite3_errstr(copied));
}

bool Sqlite::InTransaction() const { return !sqlite3_get_autocommit(connection_->handle); }

void Sqlite::Check(int result) const {
  if (result != SQLITE_OK) throw SqliteError(result & 0xff, sqlite3_errmsg(connection_->handle));
}

}  // namespace nuvo
