#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace nuvo {

/// One of the studio's other apps. A value of the wrong kind reads as empty or 0.
struct NuvoAdIndexAppData {
  std::string BundleId, UrlScheme;
  int64_t Id = 0;
  std::string Icon, PromotionUrl, PromotionUrlDeep, Name, Description, ContentImage;

  /// Keys that end in the platform's name, and texts in the language, come before the plain and the English ones.
  static std::optional<NuvoAdIndexAppData> PhaseData(const Json& json, const std::string& pPlatform,
                                                     const std::string& pLanguage);
};

/// The downloaded list of the studio's other apps.
struct NuvoAdIndexData {
  std::string UpdateTime;
  int64_t MainAppId = 0;
  /// Seconds between two icons.
  double LoopDelay = 0;
  std::vector<NuvoAdIndexAppData> AppDatas;

  /// Nothing, with a warning, unless it is an object of the known version.
  static std::optional<NuvoAdIndexData> PhaseData(const Json& json);
};

}  // namespace nuvo
