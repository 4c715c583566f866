#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/Json.h"

namespace nuvo {

enum class GameBoyCharaterTypes;

/// One live effect of a performance: when, in tenths of a second from its
/// start, and which.
struct RecordEffectData {
  int timeIndex = 0;
  std::string effectName;
};

/// A finished performance, as the player's saved list keeps it: what it takes
/// to stage it again, and what its tile shows. Lists are texts of pieces each
/// followed by ";". Its JSON keys are the field names, in this order; a reader
/// takes a missing key as its default, so older records stay readable.
struct RecordVideoData {
  static constexpr int kMoveCount = 8;

  int showTimesIndex = 0;
  /// 1 or 2 for the two kisses; any other value, none.
  int kissRandomID = 0;
  std::string showName, fansNum, allCloths, allMakeupTools, animController, sceneModels, animOrderIndex,
      danceEffectData, preViewTexturePath, boyType;
  bool isNew = true;

  void AddEffect(int tick, std::string_view name);
  void DebugDatas() const;

  /// The pieces of a list, empty ones dropped.
  static std::vector<std::string> Split(std::string_view list);
  /// The moves 0..7; pieces that are no such number are dropped.
  static std::vector<int> ParseMoves(std::string_view list);
  /// Entries without a whole tick or without a name are dropped.
  static std::vector<RecordEffectData> ParseEffects(std::string_view list);
  /// Names that a record may bring in for a file or a template: a separator or
  /// ".." makes one count as missing.
  static bool IsSafeName(std::string_view name);
  /// An unknown or missing type is the Jock.
  static GameBoyCharaterTypes ParseBoyType(std::string_view name);

  /// The list element's JSON object; nothing for text that is not one.
  static std::optional<Json> ParseElement(std::string_view text);
  /// Missing keys take the defaults that the saved list's readers expect.
  static RecordVideoData FromElement(const Json& element);
  /// The name of a list element, "-1" for one without.
  static std::string ShowNameOf(const Json& element);
  std::string ToText() const;
};
NUVO_RECORD(RecordVideoData, showTimesIndex, kissRandomID, showName, fansNum, allCloths, allMakeupTools, animController,
            sceneModels, animOrderIndex, danceEffectData, preViewTexturePath, boyType, isNew);

}  // namespace nuvo
