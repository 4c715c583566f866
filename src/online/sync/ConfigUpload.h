#pragma once

#include <string>
#include <string_view>

#include "data/database/Records.h"

namespace nuvo {

/// A catalogue record in the form that the server's game-data tables take.
struct ConfigUpload {
  std::string serverTableName;
  /// An array of the one record.
  std::string body;

  /// A record may name its table on the server with a `GetServerTableName()`.
  template <IConfigData T>
  static ConfigUpload Of(const T& record) {
    const std::string body = BodyOf(RecordText<T>::Write(record), record.GetId(), IsBlob(record));
    if constexpr (requires { record.GetServerTableName(); })
      return {record.GetServerTableName(), body};
    else
      return {AdjustTableToServerTableName(T::GetTableName()), body};
  }

  /// "item_group_config" gives "ItemGroup". Throws std::invalid_argument when nothing is left of the name.
  static std::string AdjustTableToServerTableName(std::string tableName);
  static std::string BodyOf(std::string_view recordText, std::string_view id, bool isBlob);
};

}  // namespace nuvo
