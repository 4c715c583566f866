/*
 * Turns a finished performance into the text kept in the saved list and reads it back. A reader
 * passes the text through ParseElement, builds the record with FromElement, then breaks its lists
 * up with ParseMoves and ParseEffects, which both rest on Split. Reading is lenient: a key of the
 * wrong type counts as missing and a bad list piece is dropped, so one damaged value does not cost
 * the whole record.
 */
#include "minigames/stage/show/RecordVideoData.h"

#include "engine/core/Log.h"
#include "game/registry/CharacterTypes.h"
#include "util/ValueText.h"

namespace nuvo {
namespace {

std::string TextOf(const Json& element, const char* key, std::string fallback = {}) {
  const auto found = element.find(key);
  return found != element.end() && found->is_string() ? found->get<std::string>() : fallback;
}

// A fraction or a number in quotes is no integer here: 2.5 and "3" both give 0.
int IntOf(const Json& element, const char* key) {
  const auto found = element.find(key);
  return found != element.end() && found->is_number_integer() ? found->get<int>() : 0;
}

}  // namespace

// AddEffect(12, "A") appends "12,A;". The name must hold no ";", since Split would cut it there.
void RecordVideoData::AddEffect(int tick, std::string_view name) {
  danceEffectData += fmt::format("{},{};", tick, name);
}

void RecordVideoData::DebugDatas() const {
  Log::Warning("allCloths {}", allCloths);
  Log::Warning("sceneModels {}", sceneModels);
  Log::Warning("animOrderIndex {}", animOrderIndex);
  Log::Warning("danceEffectData {}", danceEffectData);
}

// "3;;5" gives "3" and "5": the empty middle is skipped, and a last piece needs no closing ";".
// Both min calls keep the cut within the text when no ";" is left.
std::vector<std::string> RecordVideoData::Split(std::string_view list) {
  std::vector<std::string> pieces;
  while (!list.empty()) {
    const size_t end = std::min(list.find(';'), list.size());
    if (end > 0) pieces.emplace_back(list.substr(0, end));
    list.remove_prefix(std::min(end + 1, list.size()));
  }
  return pieces;
}

// Order and repeats are kept: "3;9;x;0;3" gives 3, 0, 3.
std::vector<int> RecordVideoData::ParseMoves(std::string_view list) {
  std::vector<int> moves;
  for (const std::string& piece : Split(list))
    if (const std::optional<int> move = ParseInt(piece); move && *move >= 0 && *move < kMoveCount)
      moves.push_back(*move);
  return moves;
}

std::vector<RecordEffectData> RecordVideoData::ParseEffects(std::string_view list) {
  std::vector<RecordEffectData> effects;
  for (const std::string& piece : Split(list)) {
    // Only the first comma divides, so a name may contain commas itself: "12,A,B" is tick 12 with
    // the name "A,B".
    const size_t comma = piece.find(',');
    const std::optional<int> tick = ParseInt(std::string_view(piece).substr(0, comma));
    const std::string name = comma == std::string::npos ? "" : piece.substr(comma + 1);
    if (tick && !name.empty()) effects.push_back({*tick, name});
  }
  return effects;
}

bool RecordVideoData::IsSafeName(std::string_view name) {
  return !name.empty() && name.find_first_of("/\\") == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

GameBoyCharaterTypes RecordVideoData::ParseBoyType(std::string_view name) {
  // "None" is a name the enum knows, so it needs its own test to end up as the Jock too.
  const std::optional<GameBoyCharaterTypes> type = ParseEnum<GameBoyCharaterTypes>(name);
  return type && *type != GameBoyCharaterTypes::None ? *type : GameBoyCharaterTypes::Jock;
}

std::optional<Json> RecordVideoData::ParseElement(std::string_view text) {
  std::optional<Json> json = TryParseJson(text);
  // Valid JSON such as [1] is refused as well, because the readers look values up by key.
  if (!json || !json->is_object()) return std::nullopt;
  return json;
}

RecordVideoData RecordVideoData::FromElement(const Json& element) {
  RecordVideoData record;
  record.showTimesIndex = IntOf(element, "showTimesIndex");
  record.kissRandomID = IntOf(element, "kissRandomID");
  record.showName = TextOf(element, "showName");
  record.fansNum = TextOf(element, "fansNum", "0");
  for (auto [field, key] : {std::pair{&RecordVideoData::allCloths, "allCloths"},
                            {&RecordVideoData::allMakeupTools, "allMakeupTools"},
                            {&RecordVideoData::sceneModels, "sceneModels"},
                            {&RecordVideoData::animOrderIndex, "animOrderIndex"},
                            {&RecordVideoData::danceEffectData, "danceEffectData"},
                            {&RecordVideoData::preViewTexturePath, "preViewTexturePath"},
                            {&RecordVideoData::boyType, "boyType"}})
    record.*field = TextOf(element, key);
  // A missing isNew reads as false, although a freshly made record starts with true.
  const auto isNew = element.find("isNew");
  record.isNew = isNew != element.end() && isNew->is_boolean() && isNew->get<bool>();
  return record;
}

std::string RecordVideoData::ShowNameOf(const Json& element) { return TextOf(element, "showName", "-1"); }

std::string RecordVideoData::ToText() const { return ToJsonText(*this); }

}  // namespace nuvo
