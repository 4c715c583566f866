/*
 * Reads the language resources directly instead of through GameLocalization, so a check leaves the
 * selected language as it is.
 */
#include "game/texts/TextCheck.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/resources/Resources.h"
#include "game/texts/GameByteReader.h"
#include "game/texts/GameLanguage.h"

namespace nuvo::TextCheck {
namespace {

// A resource that can't be loaded gives an empty dictionary, so each known key is then reported
// for that language.
TextDictionary TextsOf(std::string_view resource) {
  const auto file = Resources::Load<TextResource>(resource);
  return file ? GameByteReader(file->text).ReadDictionary() : TextDictionary();
}

}  // namespace

std::vector<std::string> MissingTexts() {
  TextDictionary all;
  for (const std::string_view language : kLanguageResources) all.merge(TextsOf(language));

  std::vector<std::string> faults;
  for (const std::string_view language : kLanguageResources) {
    TextDictionary texts = TextsOf(language);
    // Only the keys of `all` matter here. The lookup yields an empty string for an absent key, so
    // absent and empty texts are both reported.
    for (const auto& [key, anyText] : all)
      if (texts[key].empty()) faults.push_back(fmt::format("{} has no text \"{}\"", language, key));
  }
  return faults;
}

void RequireKey(std::string_view key) {
  if (!TextsOf(LanguageResource(GameLanguage::English)).contains(key))
    throw std::runtime_error(fmt::format("there is no text \"{}\"", key));
}

}  // namespace nuvo::TextCheck
