/*
 * Unpacks the dressing details that a catalogue row keeps as JSON and turns rows into
 * NuvoAssetData objects. The getters of single details go through PropertiesOf, which parses the
 * JSON anew on each call and falls back to defaults. The filters narrow a list from the model
 * through Having, and the wearable getters pass an id on to GetNuvoAssetDataById, which makes the
 * final check. Nothing is stored here; the data belongs to the model passed in.
 */
#include "data/items/ItemConfigModelExtension.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace nuvo {

namespace ItemConfigModelExtension {
namespace {

using Properties = GeniricPropertyDataExtension;

Properties PropertiesOf(const ItemConfigModel& model, std::string_view id) {
  // The version tells the cases apart: -1 when there are no properties or they are malformed, 0
  // when the first one has a blank id. The text fields are empty in both.
  return GetGeniricPropertyDataExtension(model, id).value_or(Properties{.version = -1});
}

// `field` picks which text is compared, so one loop serves person, scene and basic type. `items`
// is taken by value and filtered in place, which keeps its order.
Items Having(const ItemConfigModel& model, Items items, std::string Properties::* field, const ValueName& wanted) {
  std::erase_if(items, [&](const ItemConfigData& item) {
    // An empty `wanted` matches nothing. Without this test it would match each item whose details
    // are missing, as their text fields are empty.
    return wanted.text.empty() || PropertiesOf(model, item.id).*field != wanted.text;
  });
  return items;
}

}  // namespace

std::optional<Properties> GetGeniricPropertyDataExtension(const ItemConfigModel& model, std::string_view id) {
  const GenericProperties& properties = model.GetProperties(id);
  if (properties.empty()) return {};
  if (properties[0].id.empty()) return Properties{.version = 0};
  try {
    return FromJsonText<Properties>(properties[0].id);
  } catch (const JsonError& error) {
    Log::Error("The properties of item {} are malformed: {}", id, error.what());
    return {};
  }
}

std::string GetOwnerPerson(const ItemConfigModel& model, std::string_view id) { return PropertiesOf(model, id).person; }

int GetVersion(const ItemConfigModel& model, std::string_view id) { return PropertiesOf(model, id).version; }

std::string GetBasicType(const ItemConfigModel& model, std::string_view id) {
  return PropertiesOf(model, id).basicType;
}

std::string GetAssetColorType(const ItemConfigModel& model, std::string_view id) {
  return PropertiesOf(model, id).colorType;
}

bool GetLockDefault(const ItemConfigModel& model, std::string_view id) {
  return PropertiesOf(model, id).lockDefault != 0;
}

std::vector<std::string> GetAssetDataTags(const ItemConfigModel& model, std::string_view id) {
  // Starting with one empty tag gives the first letters somewhere to go. "red_long" gives "red"
  // and "long", "a__b" has an empty tag in the middle, and no text at all still gives one empty
  // tag.
  std::vector<std::string> tags(1);
  for (char letter : PropertiesOf(model, id).tag) letter == '_' ? tags.emplace_back() : tags.back() += letter;
  return tags;
}

std::string GetAssetScene(const ItemConfigModel& model, std::string_view id) { return PropertiesOf(model, id).scene; }

std::vector<AssetData> GetAssetDatas(const ItemConfigModel& model, std::string_view id, DressAssetType kind) {
  std::vector<AssetData> assets = model.GetAssets(id);
  // Matches on the asset's `id`; the model's two-argument GetAssets matches on `assetType`
  // instead.
  std::erase_if(assets, [name = EnumName(kind)](const AssetData& asset) { return asset.id != name; });
  return assets;
}

std::vector<std::string> GetAssetDataPaths(const ItemConfigModel& model, std::string_view id, DressAssetType kind) {
  std::vector<std::string> paths;
  for (const AssetData& asset : GetAssetDatas(model, id, kind)) paths.push_back(asset.value);
  return paths;
}

Items GetItemsByBasicType(const ItemConfigModel& model, const ValueName& basicType) {
  return Having(model, model.GetAllItems(), &Properties::basicType, basicType);
}

Items GetItemsByCategoryAndScene(const ItemConfigModel& model, const ValueName& category, const ValueName& scene) {
  return Having(model, model.GetItemsByCategory(category), &Properties::scene, scene);
}

Items GetItemsByPerson(const ItemConfigModel& model, const ValueName& person) {
  return Having(model, model.GetAllConfigs(), &Properties::person, person);
}

Items GetItemsByPersonAndBasicType(const ItemConfigModel& model, const ValueName& person, const ValueName& basicType) {
  return Having(model, GetItemsByPerson(model, person), &Properties::basicType, basicType);
}

std::shared_ptr<NuvoAssetData> GetNuvoAssetDataById(const ItemConfigModel& model, std::string_view id) {
  const ItemConfigData* item = model.FindConfig(id);
  if (!item) {
    LogUnknownConfig(model.Tag(), id);
    return nullptr;
  }
  const Properties properties = PropertiesOf(model, id);
  // IsWearable has parsed the same category and colour, so the two ParseEnum results dereferenced
  // below hold a value. Without this check an unknown name would dereference an empty optional.
  if (!item->IsWearable()) {
    Log::Error("Item {} is no wearable: category \"{}\", colour \"{}\"", id, item->category, properties.colorType);
    return nullptr;
  }
  return std::make_shared<NuvoAssetData>(NuvoAssetData{
      .targetAssetId = item->id,
      .targetCategoryType = *ParseEnum<AssetCategoryType>(item->category),
      .targetVersion = properties.version,
      .targetIndex = item->index,
      .targetColorType = *ParseEnum<AssetColorType>(properties.colorType),
      .lockDefault = properties.lockDefault != 0,
      .targetSMRPaths = GetAssetDataPaths(model, id, DressAssetType::Model),
      .targetMatPaths = GetAssetDataPaths(model, id, DressAssetType::Material),
      .targetIconPaths = GetAssetDataPaths(model, id, DressAssetType::Icon),
  });
}

std::vector<std::shared_ptr<NuvoAssetData>> GetNuvoAssetDatasByCategory(const ItemConfigModel& model,
                                                                        const ValueName& category) {
  std::vector<std::shared_ptr<NuvoAssetData>> wearables;
  // An item that is no wearable is logged and left out, so the result may be shorter than the
  // category and holds no null.
  for (const ItemConfigData& item : model.GetItemsByCategory(category))
    if (auto wearable = GetNuvoAssetDataById(model, item.id)) wearables.push_back(std::move(wearable));
  return wearables;
}

std::shared_ptr<NuvoAssetData> GetBasicAssetDataByCategory(const ItemConfigModel& model, const ValueName& category) {
  // The category comes sorted by index, so `basics[0]` is the basic item with the lowest one.
  const Items basics = Having(model, model.GetItemsByCategory(category), &Properties::basicType, AssetBasicType::Basic);
  return basics.empty() || basics[0].id.empty() ? nullptr : GetNuvoAssetDataById(model, basics[0].id);
}

std::shared_ptr<NuvoAssetData> GetBasicAssetDataByCategoryAndIndex(const ItemConfigModel& model,
                                                                   const ValueName& category) {
  for (const ItemConfigData& item : model.GetItemsByCategory(category)) {
    if (model.GetIndex(item.id) != 0) continue;
    Log::Info("The basic item of {} is {}", category.text, item.id);
    // The first item with index 0 settles it: if it is no wearable the answer is null, and no
    // later one is tried.
    return GetNuvoAssetDataById(model, item.id);
  }
  return nullptr;
}

}  // namespace ItemConfigModelExtension

}  // namespace nuvo
