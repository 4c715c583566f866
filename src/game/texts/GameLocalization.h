#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/texts/GameByteReader.h"

/// The texts in the player's language. They come from a "key = value" resource for each language, or from the table
/// "GameLocalization", which has a column for each. The last language selected is kept in the preference "Language".
namespace nuvo::GameLocalization {

/// The rows of the table form by key; its header is the row "KEY".
using Table = std::map<std::string, std::vector<std::string>, std::less<>>;

inline constexpr bool kIsActive = true;

/// The text of `key` + " Mobile", or else of `key`, or else the key itself.
std::string Get(std::string_view key);
inline std::string Localize(std::string_view key) { return Get(key); }
bool Exists(std::string_view key);

/// Fills "{0}", "{1}"... A text with a bad placeholder is logged and comes back as it is.
std::string FormatWith(std::string_view key, fmt::format_args values);
template <class... Values>
std::string Format(std::string_view key, const Values&... values) {
  return FormatWith(key, fmt::make_format_args(values...));
}

/// A column's name, or a resource's: "language_en".
const std::string& Language();
void SetLanguage(std::string_view name);
const std::vector<std::string>& KnownLanguages();

/// Says that the language is being chosen from outside: neither the preference nor the table is looked for first.
void MarkAsSet();

const Table& Dictionary();
void SetDictionary(Table table);
/// Replaces the table, and selects no language. False when the bytes have no header with a language.
bool LoadCSV(std::string_view bytes);

/// Makes these texts the current language's.
void Set(std::string name, TextDictionary texts);
void Set(std::string name, std::string_view bytes);
/// False when there is no such resource.
bool Load(std::string_view resource);

}  // namespace nuvo::GameLocalization
