/*
 * Answers questions about catalogue rows: what the player gains with an item, which assets it has,
 * and whether a new row may replace a local one. Unusable settles the last of these with the help
 * of IsWearable and StaysInItemsFolder; an empty answer means no objection. The list getters
 * return copies, filtered or sorted, so callers may change them freely.
 */
#include "data/items/ItemConfigModel.h"

#include <algorithm>
#include <filesystem>

#include "data/database/StoredRecord.h"
#include "data/economy/CurrenciesType.h"
#include "data/items/AssetCategoryType.h"
#include "engine/platform/Folders.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(ItemConfigData);

std::string AssetData::ToString() const {
  return fmt::format("[AssetData: Id={}, Type={}, Value={}]", id, EnumName(assetType), value);
}

std::filesystem::path ItemsFolder() { return StreamingAssetsFolder() / "assetbundles_android/models"; }

bool StaysInItemsFolder(const std::string& path) {
  const std::filesystem::path relative(path);
  // The parts of the path are compared whole, so "a..b" passes, while "hair/../x" is refused even
  // though it would end inside the folder.
  return relative.is_relative() && std::ranges::find(relative, "..") == relative.end();
}

bool ItemConfigData::IsWearable() const {
  // `properties[0]` is read below, so an empty list has to be ruled out first.
  if (!ParseEnum<AssetCategoryType>(category) || properties.empty()) return false;
  try {
    return ParseEnum<AssetColorType>(FromJsonText<GeniricPropertyDataExtension>(properties[0].id).colorType)
        .has_value();
  } catch (const JsonError&) {
    return false;
  }
}

std::string ItemConfigData::Unusable(const ItemConfigData* local) const {
  // This comes first so that it covers every row, wearable or not, and so that the loop below
  // looks for files only at paths that passed.
  for (const AssetData& asset : assets)
    if (ParseEnum<DressAssetType>(asset.id) && !StaysInItemsFolder(asset.value))
      return fmt::format("{}: it lies outside the items' folder", asset.value);
  // A wearable that the player may have on must stay one that the dolls can load where they wear it, and a new row
  // of a category of theirs must be one, since their item lists offer it to her.
  const bool worn = local ? local->IsWearable() : ParseEnum<AssetCategoryType>(category).has_value();
  // A local row that is no wearable ends here, so its replacement needs only acceptable paths.
  if (!worn) return {};
  if (!IsWearable()) return "it is no wearable";
  if (local && category != local->category)
    return fmt::format("it would move from {} to {}", local->category, category);
  for (const AssetData& asset : assets) {
    std::error_code error;
    // The error_code overload answers false for a path that cannot be examined, where the other
    // would throw. An asset without a value is not looked for.
    if (ParseEnum<DressAssetType>(asset.id) && !asset.value.empty() &&
        !std::filesystem::is_regular_file(ItemsFolder() / asset.value, error))
      return fmt::format("{}: there is no such bundle in the items' folder", asset.value);
  }
  return {};
}

std::string ItemConfigData::ToLogString() const {
  return fmt::format(
      "ItemConfigData: Id: {}, Name: {}, Quantity: {}, Category: {}, Index: {}\n\tCurrencyKey: {}\n\tItemType: {}"
      "\n\tItemTypeKey: {}\n\tCosts: {}\n\tAlternativeCosts: {}\n\tRestrictions: {}\n\tAssets: {}\n\tProperties: {}",
      id, name, quantity, category, index, currencyKey, EnumName(itemType), itemTypeKey, ArrayString(costs),
      ArrayString(alternativeCosts), ArrayString(restrictions), ArrayString(assets), ArrayString(properties));
}

std::optional<ItemConfigData> ItemConfigModel::GetItem(std::string_view id) const { return CopyOf(FindConfig(id)); }

std::vector<ItemConfigData> ItemConfigModel::GetAllItems() const { return ByIndex(); }

std::vector<ItemConfigData> ItemConfigModel::GetItemsByCategory(const ValueName& category) const {
  return ByIndex([&](const ItemConfigData& item) { return item.category == category.text; });
}

std::vector<AssetData> ItemConfigModel::GetAssets(std::string_view id, AssetType type) const {
  // Taken as a copy, because erasing must not touch the model's own row.
  std::vector<AssetData> assets = GetAssets(id);
  std::erase_if(assets, [&](const AssetData& asset) { return asset.assetType != type; });
  return assets;
}

std::optional<AssetData> ItemConfigModel::GetAsset(std::string_view id, std::string_view assetId) const {
  for (const AssetData& asset : GetAssets(id))
    if (asset.id == assetId) return asset;
  return {};
}

bool ItemConfigModel::HasAnyCosts(const ItemConfigData& item) {
  return !item.costs.empty() || !item.alternativeCosts.empty();
}

GameElementData ItemConfigModel::ToGameElement(const ItemConfigData& item) {
  if (item.itemType == ItemType::PackCost) return GameElementData::CreateCurrency(CurrenciesType::soft, 0);
  // A Currency item turns into its currency: a quantity of 500 gives 500 of the currency in
  // `itemTypeKey`. An Item or a Reward falls through and counts as itself, keyed by its id.
  if (item.itemType == ItemType::Currency) return GameElementData::CreateCurrency(item.itemTypeKey, item.quantity);
  return GameElementData::CreateItem(item.id, item.quantity);
}

}  // namespace nuvo
