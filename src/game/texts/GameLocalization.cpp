/*
 * Keeps the words of one language and looks them up by key. They come from a table with a column
 * for each language or from a dictionary holding a single one. Loading waits until something is
 * asked for; the table is tried first, then a text resource named like the language. A language
 * that is found becomes the saved preference.
 */
#include "game/texts/GameLocalization.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"

namespace nuvo::GameLocalization {
namespace {

constexpr std::string_view kPreference = "Language";
constexpr std::string_view kDefaultLanguage = "English";
constexpr std::string_view kHeaderKey = "KEY";

struct Store {
  bool hasBeenSet = false;
  std::string language;
  std::vector<std::string> languages;
  TextDictionary texts;
  Table table;
  /// The language's column; none while `texts` is in use.
  std::optional<size_t> column;
};

Store& TheStore() { return Service<Store>(); }

std::string PreferredLanguage(std::string_view fallback = kDefaultLanguage) {
  return Service<Preferences>().GetString(kPreference, fallback);
}

void Remember(std::string name) {
  Service<Preferences>().SetString(kPreference, name);
  TheStore().language = std::move(name);
}

bool LoadDictionary(std::string_view name) {
  // The flag goes up before the table is sought, so a missing table is not sought again while it
  // stays up.
  if (!std::exchange(TheStore().hasBeenSet, true)) {
    const auto table = Resources::Load<TextResource>("GameLocalization");
    if (table && LoadCSV(table->text)) return true;
  }
  return !name.empty() && Load(name);
}

bool SelectLanguage(const std::string& name) {
  Store& store = TheStore();
  store.column.reset();
  const auto header = store.table.find(kHeaderKey);
  if (header == store.table.end()) return false;
  const auto found = std::ranges::find(header->second, name);
  if (found == header->second.end()) return false;
  // Emptied so that a key the table lacks cannot still find words of the language before.
  store.texts.clear();
  // The key's own cell is not stored in a row, so with the header KEY, English, Japanese the
  // column of Japanese is 1.
  store.column = found - header->second.begin();
  Remember(name);
  return true;
}

void LoadAndSelect(std::string name) {
  Store& store = TheStore();
  if (!name.empty()) {
    if (store.table.empty() && !LoadDictionary(name)) return;
    if (SelectLanguage(name)) return;
  }
  // Loading may have fallen back to a dictionary, which has no column to select but is a success
  // all the same.
  if (!store.texts.empty()) return;
  store.table.clear();
  if (name.empty()) Service<Preferences>().DeleteKey(kPreference);
}

const Store& SelectedStore() {
  if (!TheStore().hasBeenSet) SetLanguage(PreferredLanguage());
  return TheStore();
}

/// Null also for a row that is too short for the column.
const std::string* Find(const Store& store, std::string_view key) {
  // While a column is chosen, a table row settles the search; only a key without a row goes on to
  // the dictionary.
  if (const auto row = store.table.find(key); store.column && row != store.table.end())
    return *store.column < row->second.size() ? &row->second[*store.column] : nullptr;
  const auto text = store.texts.find(key);
  return text == store.texts.end() ? nullptr : &text->second;
}

std::string PhoneKey(std::string_view key) { return std::string(key) + " Mobile"; }

}  // namespace

std::string Get(std::string_view key) {
  const Store& store = SelectedStore();
  // "play Mobile" wins over "play"; with neither, the key itself is returned, so a missing text
  // shows up as its key.
  const std::string* text = Find(store, PhoneKey(key));
  if (!text) text = Find(store, key);
  return text ? *text : std::string(key);
}

bool Exists(std::string_view key) {
  const Store& store = SelectedStore();
  const auto holds = [&](std::string_view each) { return store.table.contains(each) || store.texts.contains(each); };
  return holds(PhoneKey(key)) || holds(key);
}

std::string FormatWith(std::string_view key, fmt::format_args values) {
  std::string text = Get(key);
  // A placeholder that does not fit makes vformat throw before the assignment, so text keeps its
  // unformatted words.
  Guarded(key, [&] { text = fmt::vformat(text, values); });
  return text;
}

const std::string& Language() {
  if (TheStore().language.empty()) {
    const auto& known = KnownLanguages();
    SetLanguage(PreferredLanguage(known.empty() ? kDefaultLanguage : known.front()));
  }
  return TheStore().language;
}

void SetLanguage(std::string_view name) {
  // The name is stored before loading, so asking again for a language that was not found does not
  // load again.
  if (TheStore().language != name) LoadAndSelect(TheStore().language = name);
}

const std::vector<std::string>& KnownLanguages() {
  if (!TheStore().hasBeenSet) LoadDictionary(PreferredLanguage());
  return TheStore().languages;
}

void MarkAsSet() { TheStore().hasBeenSet = true; }

const Table& Dictionary() { return SelectedStore().table; }

void SetDictionary(Table table) {
  TheStore().hasBeenSet = !table.empty();
  TheStore().table = std::move(table);
}

bool LoadCSV(std::string_view bytes) {
  GameByteReader reader(bytes);
  auto row = reader.ReadCSV();
  // Checked before anything is cleared, so bytes without a key cell and at least one language
  // leave the old table in place.
  if (!row || row->size() < 2) return false;
  Store& store = TheStore();
  store.table.clear();
  store.languages.assign(row->begin() + 1, row->end());
  // The header's first cell is overwritten, so SelectLanguage() finds the header under KEY
  // whatever the bytes call it.
  for (row->front() = kHeaderKey; row; row = reader.ReadCSV()) {
    const std::string& key = row->front();
    if (row->size() < 2 || key.empty()) continue;
    if (!store.table.insert_or_assign(key, std::vector(row->begin() + 1, row->end())).second)
      Log::Warning("Localization key '{}' is already present", key);
  }
  return true;
}

void Set(std::string name, TextDictionary texts) {
  Store& store = TheStore();
  store.texts = std::move(texts);
  store.hasBeenSet = false;
  // Without this, Find() would still prefer the rows of a table loaded earlier.
  store.column.reset();
  store.languages = {name};
  Remember(std::move(name));
}

void Set(std::string name, std::string_view bytes) { Set(std::move(name), GameByteReader(bytes).ReadDictionary()); }

bool Load(std::string_view resource) {
  const auto file = Resources::Load<TextResource>(resource);
  if (file) Set(std::string(resource), file->text);
  return file != nullptr;
}

}  // namespace nuvo::GameLocalization
