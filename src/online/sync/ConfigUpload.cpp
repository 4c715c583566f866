#include "online/sync/ConfigUpload.h"

#include <cctype>
#include <stdexcept>

#include "online/sync/Blobs.h"

namespace nuvo {

std::string ConfigUpload::AdjustTableToServerTableName(std::string tableName) {
  for (const std::string_view ending : {"_Config", "_config"})
    for (size_t at; (at = tableName.find(ending)) != tableName.npos;) tableName.erase(at, ending.size());
  if (tableName.empty()) throw std::invalid_argument("Error - empty or null input as table name");

  std::string name;
  for (const unsigned char c : tableName) {
    const bool startsWord = name.ends_with('_') && std::islower(c);
    if (startsWord) name.pop_back();
    name += char(startsWord || name.empty() ? std::toupper(c) : c);
  }
  return name;
}

std::string ConfigUpload::BodyOf(std::string_view recordText, std::string_view id, bool isBlob) {
  Json record = PreSend(ParseJson(recordText), isBlob);
  record["id"] = id;
  return JsonText(Json::array({record}));
}

}  // namespace nuvo
