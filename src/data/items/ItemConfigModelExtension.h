#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/items/ItemConfigModel.h"
#include "data/items/NuvoAssetData.h"

namespace nuvo {

/// The catalogue as the dressing scenes ask it. An unknown id or a malformed item is logged as an error and answered
/// as an item without properties and assets.
namespace ItemConfigModelExtension {

using Items = std::vector<ItemConfigData>;

/// Nothing for an item without properties.
std::optional<GeniricPropertyDataExtension> GetGeniricPropertyDataExtension(const ItemConfigModel& model,
                                                                            std::string_view id);
std::string GetOwnerPerson(const ItemConfigModel& model, std::string_view id);
/// -1 for an item without properties.
int GetVersion(const ItemConfigModel& model, std::string_view id);
std::string GetBasicType(const ItemConfigModel& model, std::string_view id);
std::string GetAssetColorType(const ItemConfigModel& model, std::string_view id);
bool GetLockDefault(const ItemConfigModel& model, std::string_view id);
/// Never empty: an item without tags has one empty tag.
std::vector<std::string> GetAssetDataTags(const ItemConfigModel& model, std::string_view id);
std::string GetAssetScene(const ItemConfigModel& model, std::string_view id);

std::vector<AssetData> GetAssetDatas(const ItemConfigModel& model, std::string_view id, DressAssetType kind);
std::vector<std::string> GetAssetDataPaths(const ItemConfigModel& model, std::string_view id, DressAssetType kind);

/// Both by ascending index.
Items GetItemsByBasicType(const ItemConfigModel& model, const ValueName& basicType);
Items GetItemsByCategoryAndScene(const ItemConfigModel& model, const ValueName& category, const ValueName& scene);
/// Both in stored order.
Items GetItemsByPerson(const ItemConfigModel& model, const ValueName& person);
Items GetItemsByPersonAndBasicType(const ItemConfigModel& model, const ValueName& person, const ValueName& basicType);

/// A fresh record with nothing loaded. Null, with an error, for an item that is no wearable.
std::shared_ptr<NuvoAssetData> GetNuvoAssetDataById(const ItemConfigModel& model, std::string_view id);
/// By ascending index.
std::vector<std::shared_ptr<NuvoAssetData>> GetNuvoAssetDatasByCategory(const ItemConfigModel& model,
                                                                        const ValueName& category);
/// The category's first item of the type Basic, or null.
std::shared_ptr<NuvoAssetData> GetBasicAssetDataByCategory(const ItemConfigModel& model, const ValueName& category);
/// The category's first item of index 0, or null.
std::shared_ptr<NuvoAssetData> GetBasicAssetDataByCategoryAndIndex(const ItemConfigModel& model,
                                                                   const ValueName& category);

}  // namespace ItemConfigModelExtension

}  // namespace nuvo
