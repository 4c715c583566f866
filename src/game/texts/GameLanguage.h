#pragma once

#include <array>
#include <string_view>

namespace nuvo {

enum class GameLanguage { English, ChineseSimplified, Japanese, Korean, ChineseTraditional, Russia };

/// The text resource of each language, in the enumeration's order.
inline constexpr std::array<std::string_view, 6> kLanguageResources{"language_en", "language_zh_hans", "language_ja",
                                                                    "language_ko", "language_zh_hant", "language_ru"};

constexpr std::string_view LanguageResource(GameLanguage language) { return kLanguageResources[size_t(language)]; }

/// The language for a device's code, such as "ja_JP". Any other is English, and so is "zh" alone.
constexpr GameLanguage LanguageOfCode(std::string_view code) {
  if (code.starts_with("zh_CN")) return GameLanguage::ChineseSimplified;
  if (code.starts_with("ja")) return GameLanguage::Japanese;
  if (code.starts_with("ko")) return GameLanguage::Korean;
  if (code.starts_with("zh_TW") || code.starts_with("zh_HK")) return GameLanguage::ChineseTraditional;
  if (code.starts_with("ru")) return GameLanguage::Russia;
  return GameLanguage::English;
}

}  // namespace nuvo
