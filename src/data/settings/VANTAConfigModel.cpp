/*
 * Answers the service bindings held in one fixed row of its table, and renders them for the log.
 */
#include "data/settings/VANTAConfigModel.h"

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(VANTAConfigData);

std::string BindingData::ToString() const {
  return fmt::format("{{ Bind:{}, To:{}, Options:{} }}", Bind, To, ArrayString(Options));
}

std::string VANTAConfigData::ToLogString() const { return "VantaConfigData: Bindings:" + ArrayString(bindings); }

std::vector<BindingData> VANTAConfigModel::GetBindings() const {
  // Without that row a default record stands in, so the caller gets an empty list.
  return CopyOf(FindConfig("Bindings")).value_or(VANTAConfigData{}).bindings;
}

}  // namespace nuvo
