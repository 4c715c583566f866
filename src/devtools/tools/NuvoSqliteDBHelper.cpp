/*
 * Turns lists of names and values into single SQL statements and runs them on one connection. The
 * public methods first check that paired lists are equally long, then build the text from the
 * quoting and joining helpers and hand it to Run with the values. Names stand in the text in
 * backticks, while values travel apart from it and fill the "?" places in order, so each list must
 * keep the order of its places. Run needs the connection that the constructor opened and throws
 * once it is closed.
 */
#include "devtools/tools/NuvoSqliteDBHelper.h"

#include <algorithm>
#include <functional>

#include "engine/core/Log.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

using Texts = NuvoSqliteDBHelper::Texts;
using Reader = NuvoSqliteDBHelper::Reader;

constexpr const char* kUnevenLists = "columns.Length != values.Length";

void Require(bool holds, const std::string& complaint) {
  // SQLite's own code for misuse, so a bad argument reaches callers as the same type of error as a
  // failed statement.
  constexpr int kMisuse = 21;
  if (!holds) throw SqliteError(kMisuse, complaint);
}

// The prefix is matched in any case, but the path keeps its own: "Data Source=Game.db;Version=3"
// is cut at the semicolon, then after the prefix, and gives "Game.db". A text without a prefix is
// returned whole, semicolons included.
std::filesystem::path FileOf(std::string_view connectionText) {
  for (const std::string_view prefix : {"data source=", "uri=file:"})
    if (StringExtensions::ToLower(connectionText).starts_with(prefix))
      return StringExtensions::Trim(connectionText.substr(0, connectionText.find(';')).substr(prefix.size()));
  return connectionText;
}

/// In backticks, because SQLite takes an unknown name in double quotes for a text.
std::string Quoted(std::string_view name) {
  std::string quoted = "`";
  // A backtick inside the name is doubled, or it would end the quotes early: a`b becomes `a``b`.
  for (const char c : name) quoted.append(c == '`' ? 2 : 1, c);
  return quoted + '`';
}

// The operation goes into the statement as plain text, so it must be on this list. Case and outer
// spaces don't matter for the check, and the caller's spelling is what gets inserted.
std::string Comparison(std::string_view column, std::string_view operation) {
  constexpr std::string_view kKnown[] = {
      "=", "==", "!=", "<>", "<", "<=", ">", ">=", "is", "is not", "like", "not like"};
  Require(std::ranges::count(kKnown, StringExtensions::ToLower(StringExtensions::Trim(operation))) > 0,
          fmt::format("\"{}\" is no comparison", operation));
  return fmt::format("{} {} ?", Quoted(column), operation);
}

std::string Joined(size_t count, std::string_view separator, const std::function<std::string(size_t)>& term) {
  std::string joined;
  for (size_t i = 0; i < count; ++i) joined.append(i > 0 ? separator : "").append(term(i));
  return joined;
}

std::string Names(const Texts& names) {
  return Joined(names.size(), ", ", [&](size_t i) { return Quoted(names[i]); });
}

std::string Places(const Texts& values) {
  return Joined(values.size(), ", ", [](size_t) { return "?"; });
}

// Serves both assignments and conditions: columns a and b give "`a` = ?, `b` = ?" for SET, or the
// same with " OR " for WHERE.
std::string Equations(const Texts& columns, std::string_view separator) {
  return Joined(columns.size(), separator, [&](size_t i) { return Comparison(columns[i], "="); });
}

}  // namespace

NuvoSqliteDBHelper::NuvoSqliteDBHelper(std::string_view connectionText) {
  try {
    connection_.emplace(FileOf(connectionText), Sqlite::Mode::Create);
    Log::Info("Connected to db");
  } catch (const SqliteError& error) {
    // The object lives on without a connection, and the first statement run on it throws instead.
    Log::Warning("Cannot open {}: {}", connectionText, error.what());
  }
}

void NuvoSqliteDBHelper::CloseSqlConnection() {
  connection_.reset();
  Log::Info("Disconnected from db.");
}

// Opens a connection of its own for the one question. sqlite_master also lists indexes, views and
// triggers, so their names count too.
int NuvoSqliteDBHelper::FindTable(std::string_view table, std::string_view connectionText) {
  Sqlite connection(FileOf(connectionText), Sqlite::Mode::Create);
  return std::stoi(connection.QueryText("SELECT COUNT(*) FROM sqlite_master WHERE name = ?", {table}));
}

Reader NuvoSqliteDBHelper::ReadFullTable(std::string_view table) { return Run("SELECT * FROM " + Quoted(table), {}); }

// Without a column list, SQLite expects a value for each column, in the table's order.
Reader NuvoSqliteDBHelper::InsertInto(std::string_view table, const Texts& values) {
  return Run(fmt::format("INSERT INTO {} VALUES ({})", Quoted(table), Places(values)), values);
}

Reader NuvoSqliteDBHelper::InsertIntoSpecific(std::string_view table, const Texts& columns, const Texts& values) {
  Require(columns.size() == values.size(), kUnevenLists);
  return Run(fmt::format("INSERT INTO {} ({}) VALUES ({})", Quoted(table), Names(columns), Places(values)), values);
}

Reader NuvoSqliteDBHelper::UpdateInto(std::string_view table, const Texts& columns, const Texts& values,
                                      std::string_view keyColumn, std::string_view keyValue) {
  Require(columns.size() == values.size(), kUnevenLists);
  const std::string sql =
      fmt::format("UPDATE {} SET {} WHERE {}", Quoted(table), Equations(columns, ", "), Comparison(keyColumn, "="));
  Log::Info("{}", sql);
  Texts bound = values;
  // The key's place comes after those of SET, so its value must be bound last: setting name to "x"
  // where id is 7 binds "x", then "7".
  bound.emplace_back(keyValue);
  return Run(sql, bound);
}

// Empty lists leave nothing after WHERE, which SQLite rejects, so they can't empty the table;
// DeleteContents does that.
Reader NuvoSqliteDBHelper::Delete(std::string_view table, const Texts& columns, const Texts& values) {
  Require(columns.size() == values.size(), kUnevenLists);
  const std::string sql = fmt::format("DELETE FROM {} WHERE {}", Quoted(table), Equations(columns, " OR "));
  Log::Info("{}", sql);
  return Run(sql, values);
}

Reader NuvoSqliteDBHelper::DeleteContents(std::string_view table) { return Run("DELETE FROM " + Quoted(table), {}); }

Reader NuvoSqliteDBHelper::CreateTable(std::string_view table, const Texts& columns, const Texts& columnTypes) {
  Require(columns.size() == columnTypes.size(), "columns.Length != colType.Length");
  // The type is quoted as well, so each entry counts as one type name.
  const auto definition = [&](size_t i) { return Quoted(columns[i]) + " " + Quoted(columnTypes[i]); };
  return Run(fmt::format("CREATE TABLE {} ({})", Quoted(table), Joined(columns.size(), ", ", definition)), {});
}

// Conditions follow the order of the lists, so values[i] meets the place of columns[i]. Result
// columns must be real names, because "*" would be quoted like the others.
Reader NuvoSqliteDBHelper::SelectWhere(std::string_view table, const Texts& resultColumns, const Texts& columns,
                                       const Texts& operators, const Texts& values) {
  Require(columns.size() == operators.size() && columns.size() == values.size(),
          "col.Length != operation.Length != values.Length");
  const auto condition = [&](size_t i) { return Comparison(columns[i], operators[i]); };
  return Run(fmt::format("SELECT {} FROM {} WHERE {}", Names(resultColumns), Quoted(table),
                         Joined(columns.size(), " AND ", condition)),
             values);
}

// Copies each cell into a string, so the result outlives the statement. A statement that gives no
// rows returns an empty list.
Reader NuvoSqliteDBHelper::Run(std::string_view sql, const Texts& values) {
  Require(connection_.has_value(), "the database is not open");
  Reader rows;
  connection_->Query(sql, Sqlite::Values(values.begin(), values.end()), [&](const Sqlite::Row& row) {
    Texts& cells = rows.emplace_back();
    for (int column = 0; column < row.ColumnCount(); ++column) cells.emplace_back(row.Text(column));
  });
  return rows;
}

}  // namespace nuvo
