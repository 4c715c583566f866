/*
 * Turns a doll's type and items into JSON for the progress record and back. Both are kept as
 * strings, and the getters parse them at each call.
 */
#include "game/record/NuvoCharacterRecordData.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "game/record/EntryList.h"

namespace nuvo {

NuvoCharacterRecordData::NuvoCharacterRecordData(std::string_view json) : characterType("None") {
  if (json.empty()) return;
  try {
    // Reads into a copy, so that a failure halfway leaves this object with the type None and no
    // items.
    NuvoCharacterRecordData read = *this;
    ReadJson(ParseJson(json), read, JsonOptions{});
    // The same record serves girls and boys, so a name from either enum will do.
    if (!ParseEnum<GameCharacterTypes>(read.characterType) && !ParseEnum<GameBoyCharaterTypes>(read.characterType))
      throw JsonError("unknown type \"" + read.characterType + "\"");
    *this = std::move(read);
  } catch (const JsonError& error) {
    Log::Warning("A saved outfit cannot be read: {}", error.what());
  }
}

NuvoCharacterRecordData::NuvoCharacterRecordData(std::string typeName, const std::vector<std::string>& itemIds)
    : characterType(std::move(typeName)), clothesContentString(EntryList::Join(itemIds)) {}

std::string NuvoCharacterRecordData::ToJsonString() const { return ToJsonText(*this); }

std::vector<std::string> NuvoCharacterRecordData::GetRecordClothesList() const {
  return EntryList::Split(clothesContentString);
}

GameCharacterTypes NuvoCharacterRecordData::GetRecordCharacterType() const {
  // A name that is not in this enum, such as one only boys have, answers None rather than an
  // error.
  return ParseEnum<GameCharacterTypes>(characterType).value_or(GameCharacterTypes::None);
}

GameBoyCharaterTypes NuvoCharacterRecordData::GetRecordBoyCharacterType() const {
  return ParseEnum<GameBoyCharaterTypes>(characterType).value_or(GameBoyCharaterTypes::None);
}

}  // namespace nuvo
