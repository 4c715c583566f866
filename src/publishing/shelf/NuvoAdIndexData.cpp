/*
 * Turns the downloaded JSON index into typed records for the shelf. NuvoAdIndexData::PhaseData
 * checks the version, reads the common fields and hands each object in "more_apps" to
 * NuvoAdIndexAppData::PhaseData with the platform and the language. Apart from the version, a
 * field that is missing or of the wrong kind reads as empty or 0 and does not lose the index.
 */
#include "publishing/shelf/NuvoAdIndexData.h"

#include "engine/core/Log.h"
#include "presentation/platform/NuvoPlatformSpecialSettings.h"

namespace nuvo {
namespace NuvoAdHelper {
namespace {

const std::string DataKey_Language_Default = "en";

std::string DataKey_Language() {
  switch (NuvoPlatformSpecialSettings::Language()) {
    case NuvoLanguage::ChineseSimplified:
      return "zh-Hans";
    case NuvoLanguage::ChineseTraditional:
      return "zh-Hant";
    case NuvoLanguage::Japanese:
      return "ja";
    case NuvoLanguage::Korean:
      return "ko";
    default:
      return DataKey_Language_Default;
  }
}

/// The value of the first key that is present, whatever its kind; null when none is.
const Json& First(const Json& object, std::initializer_list<std::string> keys) {
  // Static, because the function returns a reference, which must outlive the call.
  static const Json kNull;
  for (const std::string& key : keys)
    if (object.contains(key)) return object[key];
  return kNull;
}

std::string Text(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

double Number(const Json& value) { return value.is_number() ? value.get<double>() : 0; }

int64_t Whole(const Json& value) {
  // An int64_t ends near 9.22e18 and converting a larger double is undefined, so 1e19 gives 0. The
  // is_number() test is still needed, since Number() turns other kinds into 0, which passes the
  // range test.
  return std::abs(Number(value)) < 9e18 && value.is_number() ? value.get<int64_t>() : 0;
}

}  // namespace
}  // namespace NuvoAdHelper

using namespace NuvoAdHelper;

std::optional<NuvoAdIndexAppData> NuvoAdIndexAppData::PhaseData(const Json& json, const std::string& pPlatform,
                                                                const std::string& pLanguage) {
  if (!json.is_object()) {
    Log::Warning("NuvoAdIndexAppData->PhaseData: json object is NULL !");
    return {};
  }
  // For "icon" on "googleplay", "icon_googleplay" is tried before "icon".
  auto field = [&](std::string key) -> const Json& { return First(json, {key + "_" + pPlatform, key}); };
  auto translated = [&](std::string key) {
    // With "ja" wanted and only "en" present, the English text is used. A "ja" entry that is not a
    // string gives an empty text, with no fallback.
    return Text(First(First(json, {key}), {pLanguage, DataKey_Language_Default}));
  };
  return NuvoAdIndexAppData{.BundleId = Text(field("bundle_id")),
                            .UrlScheme = Text(field("url_scheme")),
                            .Id = Whole(field("id")),
                            .Icon = Text(field("icon")),
                            .PromotionUrl = Text(field("promotion_url")),
                            .PromotionUrlDeep = Text(field("promotion_url_deep")),
                            .Name = translated("name"),
                            .ContentImage = translated("content_image")};
}

std::optional<NuvoAdIndexData> NuvoAdIndexData::PhaseData(const Json& json) {
  if (!json.is_object()) {
    Log::Warning("NuvoAdIndexData->PhaseData: json object is NULL !");
    return {};
  }
  // The version must be a string: a bare number 0.1 reads as empty and is refused.
  if (const std::string version = Text(First(json, {"version"})); version != "0.1") {
    Log::Warning("NuvoAdIndexData->PhaseData: data version [{}] NOT matched !", version);
    return {};
  }
  NuvoAdIndexData index{Text(First(json, {"time"})), Whole(First(json, {"main_app_id"})),
                        Number(First(json, {"loop_delay"}))};
  if (const Json& apps = First(json, {"more_apps"}); apps.is_array())
    for (const Json& app : apps)
      if (app.is_object())
        index.AppDatas.push_back(*NuvoAdIndexAppData::PhaseData(app, "googleplay", DataKey_Language()));
  return index;
}

}  // namespace nuvo
