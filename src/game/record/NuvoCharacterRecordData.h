#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/registry/CharacterTypes.h"

namespace nuvo {

/// A dressed doll, as the progress record keeps it.
struct NuvoCharacterRecordData {
  /// The name of a girl's or a boy's type.
  std::string characterType;
  /// The item ids, each after a ";".
  std::string clothesContentString;

  NuvoCharacterRecordData() = default;
  /// A text that is empty, damaged or names an unknown type gives the type None and no items.
  explicit NuvoCharacterRecordData(std::string_view json);
  NuvoCharacterRecordData(std::string typeName, const std::vector<std::string>& itemIds);

  std::string ToJsonString() const;
  std::vector<std::string> GetRecordClothesList() const;
  GameCharacterTypes GetRecordCharacterType() const;
  GameBoyCharaterTypes GetRecordBoyCharacterType() const;
};
NUVO_RECORD(NuvoCharacterRecordData, characterType, clothesContentString);

}  // namespace nuvo
