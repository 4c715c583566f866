#pragma once

#include <string>
#include <vector>

#include "data/database/SyncStatus.h"

namespace nuvo {

class Sqlite;

/// One row of `state` as it is stored.
struct StateRawData {
  explicit StateRawData(std::string id) : ID(id), OriginalId(std::move(id)) {}

  static const char* GetTableName() { return "state"; }
  /// A copy that is found by its present id.
  StateRawData Clone() const {
    StateRawData copy = *this;
    copy.OriginalId = ID;
    return copy;
  }
  /// Appends every row; when it throws, those read so far stay.
  static void ReadAll(Sqlite& file, std::vector<StateRawData>& rows);

  std::string ID;
  std::string RawData = "{}";
  SyncStatus Sync = SyncStatus::Updated;
  /// The id under which the row was read, to find it after `ID` is changed.
  std::string OriginalId;
};

}  // namespace nuvo
