/*
 * Draws a boy's answer from a table text whose entries are divided by ';' and hold clip name,
 * threshold, timing and score, divided by ','. DrawReaction finds the text for the boy and the
 * girl's clip, and PickReaction walks it with a roll. An absent table or row leaves the text
 * empty, which ends in the undrawn default.
 */
#include "minigames/stage/dates/DateReaction.h"

#include <charconv>
#include <string>
#include <vector>

#include "characters/animation/DateChoosers.h"
#include "engine/core/Random.h"
#include "game/registry/CharacterClips.h"

namespace nuvo {
namespace {

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

bool ReadInt(std::string_view text, int& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Characters left over after the number fail the read too, so "30x" makes PickReaction pass the
  // entry over.
  return error == std::errc{} && end == text.data() + text.size();
}

}  // namespace

DateReaction PickReaction(std::string_view text, int roll, const CharacterClips& clips) {
  DateReaction reaction{.clip = &clips.CA_Restaurant_Boy_Smile};
  for (std::string_view entry : Split(text, ';')) {
    const std::vector<std::string_view> fields = Split(entry, ',');
    int threshold = 0, timing = 0, score = 0;
    if (fields.size() != 4 || !ReadInt(fields[1], threshold) || !ReadInt(fields[2], timing) ||
        !ReadInt(fields[3], score))
      continue;
    // Thresholds build on one another: with 30 and then 100, a roll of 29 takes the first entry
    // and 30 the second.
    if (roll >= threshold) continue;
    reaction.clip = &clips.GetBoyAnimation(fields[0]);
    reaction.timing = static_cast<ReactionTiming>(timing);
    reaction.score = static_cast<ScoreType>(score);
    reaction.drawn = true;
    break;
  }
  return reaction;
}

DateReaction DrawReaction(const RestaurantAnimationData& tables, GameBoyCharaterTypes boy, const NVAnimationData& said,
                          const CharacterClips& clips) {
  std::string_view text;
  // The row is keyed by the clip's address, so an equal copy of the clip finds nothing.
  if (const auto table = tables.BoysAnimationData.find(boy); table != tables.BoysAnimationData.end())
    if (const auto row = table->second.find(&said); row != table->second.end()) text = row->second;
  return PickReaction(text, Random::Range(0, 100), clips);
}

}  // namespace nuvo
