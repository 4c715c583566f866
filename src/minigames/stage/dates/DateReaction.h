#pragma once

#include <string_view>

#include "engine/core/Describe.h"
#include "game/registry/CharacterTypes.h"

namespace nuvo {

class CharacterClips;
struct NVAnimationData;
struct RestaurantAnimationData;

/// Whether a boy's answer counts for the girl or against her.
enum class ScoreType { None = 0, AddScore = 1, ReduceScore = 2 };
NUVO_ENUM(ScoreType, None, AddScore, ReduceScore);

/// When a boy answers: after the girl's clip, together with it, or (any other code) not at all.
enum class ReactionTiming { Never = 0, After = 1, Together = 2 };

/// How a boy at a date's table answers one thing the girl did.
struct DateReaction {
  /// His smile, when no entry was drawn.
  const NVAnimationData* clip = nullptr;
  ReactionTiming timing = ReactionTiming::Never;
  ScoreType score = ScoreType::None;
  /// False when the roll passed every threshold.
  bool drawn = false;
};

/// Reads the entries of a reaction text in order and takes the first whose threshold is above `roll` (0 to 99).
/// Entries that cannot be read are passed over.
DateReaction PickReaction(std::string_view text, int roll, const CharacterClips& clips);

/// The same, for a boy of that type after the girl's clip, with a roll of its own. The tables are the girl's chooser's.
DateReaction DrawReaction(const RestaurantAnimationData& tables, GameBoyCharaterTypes boy, const NVAnimationData& said,
                          const CharacterClips& clips);

}  // namespace nuvo
