/*
 * Finds a boy's clip by its animation name and the audio id that belongs to a clip name. Both
 * lookups accept unknown names, the first with a standby clip and the second with an empty string.
 */
#include "game/registry/CharacterClips.h"

#include <map>
#include <vector>

#include "engine/core/Random.h"

namespace nuvo {

CharacterClips::CharacterClips() = default;
CharacterClips::~CharacterClips() = default;

const NVAnimationData& CharacterClips::GetBoyAnimation(std::string_view clipName) const {
  // Collects pointers, so the returned reference is to the clip itself and not to a copy in this
  // local list.
  std::vector<const NVAnimationData*> voices{
      &CA_Restaurant_Boy_Attracted, &CA_Restaurant_Boy_Dizz,       &CA_Restaurant_Boy_Fly_Kiss,
      &CA_Restaurant_Boy_Laugh,     &CA_Restaurant_Boy_Face,       &CA_Restaurant_Boy_Shy,
      &CA_Restaurant_Boy_Smile,     &CA_Restaurant_Boy_Standby_01, &CA_Restaurant_Boy_Standby_02,
      &CA_Restaurant_Boy_Stun,      &CA_Restaurant_Boy_Talk_01_1,  &CA_Restaurant_Boy_Talk_01_2,
      &CA_Restaurant_Boy_Talk_01_3, &CA_Restaurant_Boy_Talk_02_1,  &CA_Restaurant_Boy_Talk_02_2,
      &CA_Restaurant_Boy_Talk_02_3, &CA_Restaurant_Boy_Wink};
  std::erase_if(voices, [&](const NVAnimationData* clip) { return clip->AnimName != clipName; });
  // Several clips may share one animation name, and then one of them is picked at random. The
  // empty list is handled first, so that Pick has something to choose from.
  return voices.empty() ? CA_Restaurant_Boy_Standby_01 : *Random::Pick(voices);
}

std::string CharacterClips::GetCharacterAnimAudio(std::string_view clipName) {
  // Built once, at the first call. Some clips share an id: "photo01" and "face_hi" both give
  // "2.06".
  static const std::map<std::string_view, std::string> kVoices{
      {"clothes_06_hair", "2.18"},   {"clothes_01", "2.19"},   {"clother_04", "2.20"},  {"reloading_manyi", "2.21"},
      {"reloading_bumanyi", "2.29"}, {"photo01", "2.06"},      {"photo02", "2.07"},     {"photo03", "2.08"},
      {"face_happylook", "2.01"},    {"face_sing", "2.30"},    {"face_look", "2.02"},   {"face_see", "2.07"},
      {"face_hi", "2.06"},           {"face_perfume", "2.05"}, {"face_stream", "2.08"}, {"face_pain", "2.04"},
      {"face_nod", "2.03"}};
  const auto found = kVoices.find(clipName);
  return found == kVoices.end() ? "" : found->second;
}

}  // namespace nuvo
