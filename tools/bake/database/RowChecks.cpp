/*
 * Checks one table row by reading it into the record type of its table and writing that record
 * back out as JSON. CheckedRow hands the table's name to CheckedAs, which tries one record type
 * after another until a table name matches. The strict read comes first, then the CheckMeaning
 * overload for that type, then the conversion back, so the result comes from the record and not
 * from the input row. No state is kept between calls, and failures leave as exceptions.
 */
#include "tools/bake/database/RowChecks.h"

#include <fmt/format.h>

#include "data/items/AssetCategoryType.h"
#include "data/items/CategoryConfigModel.h"
#include "data/items/CollectibleConfigModel.h"
#include "data/items/ItemGroupConfigModel.h"
#include "data/progress/RankConfigModel.h"
#include "data/rewards/RewardConfigModel.h"
#include "data/rewards/RewardItemConfigModel.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "data/settings/TextConfigModel.h"
#include "data/settings/VANTAConfigModel.h"
#include "online/events/EventConfigModel.h"
#include "online/social/GamesServiceCatalogues.h"
#include "util/ValueText.h"

namespace nuvo::bake {
namespace {

constexpr JsonOptions kStrict{.strict = true};

/// What a record's shape alone does not ensure.
template <class Data>
void CheckMeaning(const Data&) {}

// Two signs mark a wearable: a category that AssetCategoryType knows, and a first property whose
// id starts with "{". An item with neither passes unchecked, an item with one throws, and an item
// with both has its details checked.
void CheckMeaning(const ItemConfigData& item) {
  const bool isWearable = ParseEnum<AssetCategoryType>(item.category).has_value();
  const bool hasWearableProperties = !item.properties.empty() && item.properties[0].id.starts_with('{');
  if (!isWearable && !hasWearableProperties) return;
  if (!isWearable) throw JsonError(fmt::format("\"{}\" is no category of wearables", item.category));
  if (!hasWearableProperties) throw JsonError("a wearable needs its properties, as JSON, in its first property's id");
  // The id of the first property is itself a JSON document, so it is parsed a second time, as
  // strictly as the row.
  const auto properties = FromJson<GeniricPropertyDataExtension>(ParseJson(item.properties[0].id), kStrict);
  if (!ParseEnum<AssetColorType>(properties.colorType))
    throw JsonError(fmt::format("\"{}\" is no colorType", properties.colorType));
  // An empty basicType is allowed; only a filled one has to name an AssetBasicType.
  if (!properties.basicType.empty() && !ParseEnum<AssetBasicType>(properties.basicType))
    throw JsonError(fmt::format("\"{}\" is no basicType", properties.basicType));
  for (const AssetData& asset : item.assets)
    if (!ParseEnum<DressAssetType>(asset.id)) throw JsonError(fmt::format("\"{}\" is no kind of asset", asset.id));
}

void CheckMeaning(const GeneralParameterConfigData& parameter) {
  const auto& [id, type, value, description] = parameter;
  // Any text is good for "string". For "bool", has_value() asks whether the text parsed, not what
  // it says. A type other than these four ends in the throw as well.
  const bool readable = type == "string" || (type == "int" && ParseInt(value)) ||
                        (type == "float" && ParseFloat(value)) || (type == "bool" && ParseBool(value).has_value());
  if (!readable) throw JsonError(fmt::format("\"{}\" cannot be read as the type \"{}\"", value, type));
}

// Delays of {5} suit an Advent program, while {}, {0} and {1, 2} throw. Reward types other than
// these two pass.
void CheckMeaning(const RewardConfigData& program) {
  if (program.rewardType == RewardType::Advent && (program.delays.size() != 1 || program.delays[0] <= 0))
    throw JsonError("an Advent program needs exactly one delay, above 0");
  if (program.rewardType == RewardType::Consecutive && program.delays.empty())
    throw JsonError("a Consecutive program needs a delay");
}

// Keep new overloads of CheckMeaning above this template: ordinary lookup sees only what is
// declared before it, and the empty catch-all could be taken without a word.
template <class Data, class... Others>
Json CheckedAs(std::string_view table, const Json& row) {
  if (table == Data::GetTableName()) {
    const Data record = FromJson<Data>(row, kStrict);
    CheckMeaning(record);
    return ToJson(record);
  }
  // Ends the recursion at the last type, since CheckedAs cannot be formed without a Data.
  if constexpr (sizeof...(Others) > 0) return CheckedAs<Others...>(table, row);
  throw JsonError("rows of this table cannot be checked: add its record to CheckedRow");
}

}  // namespace

Json CheckedRow(std::string_view table, const Json& row) {
  return CheckedAs<ItemConfigData, ItemGroupConfigData, CategoryConfigData, CollectibleConfigData,
                   GeneralParameterConfigData, TextConfigData, RankConfigData, RewardConfigData, RewardItemConfigData,
                   VANTAConfigData, AchievementsConfigData, LeaderboardConfigData, EventConfigData>(table, row);
}

}  // namespace nuvo::bake
