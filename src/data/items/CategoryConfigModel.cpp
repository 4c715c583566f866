/*
 * Formats a category record as log text, with its restrictions, assets and properties written out
 * as lists, and applies the stored-record macro to the type.
 */
#include "data/items/CategoryConfigModel.h"

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(CategoryConfigData);

std::string CategoryConfigData::ToLogString() const {
  return fmt::format(
      "CategoryConfigData: Id: {}, Name: {}, \n\tIndex: {}\n\tRestrictions: {},\n\tAssets: {},\n\tProperties: {}", id,
      name, index, ArrayString(restrictions), ArrayString(assets), ArrayString(properties));
}

}  // namespace nuvo
