#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/database/Sqlite.h"

namespace nuvo {

/// Builds and runs simple statements on any SQLite file, for experiments; the game itself goes through IGameDB.
/// Names are quoted and values bound, so neither can change a statement. Failures throw SqliteError.
class NuvoSqliteDBHelper {
 public:
  using Texts = std::vector<std::string>;
  /// The rows that a statement gave.
  using Reader = std::vector<Texts>;

  /// The text is a file's path, alone or after "Data Source=" or "URI=file:". A failure to open is only logged.
  explicit NuvoSqliteDBHelper(std::string_view connectionText);
  void CloseSqlConnection();

  /// How many things in that database have the name: 0 or 1, as a rule.
  static int FindTable(std::string_view table, std::string_view connectionText);

  Reader ExecuteQuery(std::string_view sql) { return Run(sql, {}); }
  Reader ReadFullTable(std::string_view table);
  Reader InsertInto(std::string_view table, const Texts& values);
  Reader InsertIntoSpecific(std::string_view table, const Texts& columns, const Texts& values);
  Reader UpdateInto(std::string_view table, const Texts& columns, const Texts& values, std::string_view keyColumn,
                    std::string_view keyValue);
  /// The rows in which any of the columns has its value.
  Reader Delete(std::string_view table, const Texts& columns, const Texts& values);
  Reader DeleteContents(std::string_view table);
  Reader CreateTable(std::string_view table, const Texts& columns, const Texts& columnTypes);
  /// The rows for which all the comparisons hold.
  Reader SelectWhere(std::string_view table, const Texts& resultColumns, const Texts& columns, const Texts& operators,
                     const Texts& values);

 private:
  Reader Run(std::string_view sql, const Texts& values);

  std::optional<Sqlite> connection_;
};

}  // namespace nuvo
