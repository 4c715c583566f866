#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nuvo {

struct SqliteError : std::runtime_error {
  SqliteError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

  /// Someone else holds the file.
  bool IsBusy() const;
  /// The file's bytes are at fault, not the disk or the rights.
  bool IsDamage() const;

  int code;
};

/// A connection to a database file. Values are always bound, one to each "?". Everything throws SqliteError.
/// A statement is compiled once and kept for the connection's life, since the game runs the same few again and again.
class Sqlite {
 public:
  enum class Mode { ReadOnly, ReadWrite, Create };
  using Values = std::vector<std::variant<std::string_view, int>>;

  /// One row of a result, valid during the call that it is handed to. NULL reads as empty or 0.
  class Row {
   public:
    explicit Row(void* statement) : statement_(statement) {}
    int ColumnCount() const;
    std::string_view Text(int column) const;
    int Int(int column) const;

   private:
    void* statement_;
  };
  using OnRow = std::function<void(const Row&)>;

  Sqlite(const std::filesystem::path& file, Mode mode);

  /// Answers the number of rows changed.
  int Execute(std::string_view statement, const Values& values = {});
  void Query(std::string_view statement, const Values& values, const OnRow& onRow);
  /// The first column of the first row; empty without one.
  std::string QueryText(std::string_view statement, const Values& values = {});
  /// Several statements.
  void ExecuteScript(const std::string& script);
  /// Replaces all content with that of `source`.
  void CopyFrom(Sqlite& source);
  bool InTransaction() const;

 private:
  struct Connection;
  class Statement;

  void Check(int result) const;

  std::shared_ptr<Connection> connection_;
};

}  // namespace nuvo
