/*
 * Answers lookups about the five cafeteria places and their boys from constant tables. A place's
 * index leads to its slot, and the slot's type then picks that boy's clips and the chooser of his
 * answers during the date. In the other direction, the name of a boy's clip leads to the clip his
 * prop has to play with it. The tables stay unchanged while the game runs, and the animation data
 * itself stays in the `GameData` registry.
 */
#include "minigames/stage/dates/SchoolBoys.h"

#include <array>
#include <map>

#include "characters/animation/DateChoosers.h"
#include "game/registry/GameData.h"

namespace nuvo::SchoolBoys {
namespace {

using enum GameBoyCharaterTypes;

// The position here is the place's index, which also ends the text key of the name: index 2 is the
// Rebel, "Shane", with "txt_school_boy_2". Moving a row therefore pairs a boy with another's
// translated name. Rows without a last value keep `wears` null.
const std::array<SchoolBoySlot, 5> kSlots{{
    {Nerd, "Henry", {4.5f, 0, 0.999f}, 70, 5.768f, 4.9f, "dressup_boy_glasses_item_001_1"},
    {Artist, "Joshua", {2.27f, 0, 1.21f}, 80, 3.52f, 3.05f},
    {Rebel, "Shane", {-0.61f, 0, 1.16f}, 90, 1.09f, 0.4f},
    {Musician, "Tyler", {-2.4f, 0, 1.457f}, -10, -1.63f, -2.07f},
    {Jock, "Brad", {-5.2f, 0, 0.943f}, 60, -3.66f, -4.04f},
}};

/// Where each kind of boy's school clips stand in the registry.
struct ClipNames {
  using Clip = const NVAnimationData CharacterClips::*;
  // These are pointers to members, so the table holds no address inside a particular registry. All
  // have the same type and the rows below fill them by position, so two swapped entries would
  // still compile and play the wrong clip.
  Clip stand_01, stand_02, zhuanshen, huishen, speak, standby, ShakeHead;
};

using C = CharacterClips;
const std::map<GameBoyCharaterTypes, ClipNames> kClips{
    {Nerd,
     {&C::CA_School_Nerd_stand_01, &C::CA_School_Nerd_stand_02, &C::CA_School_Nerd_zhuanshen,
      &C::CA_School_Nerd_huishen, &C::CA_School_Nerd_speak, &C::CA_School_Nerd_standby, &C::CA_School_Nerd_ShakeHead}},
    {Artist,
     {&C::CA_School_Artist_stand_01, &C::CA_School_Artist_stand_02, &C::CA_School_Artist_zhuanshen,
      &C::CA_School_Artist_huishen, &C::CA_School_Artist_speak, &C::CA_School_Artist_standby,
      &C::CA_School_Artist_ShakeHead}},
    {Rebel,
     {&C::CA_School_Rebel_stand_01, &C::CA_School_Rebel_stand_02, &C::CA_School_Rebel_zhuanshen,
      &C::CA_School_Rebel_huishen, &C::CA_School_Rebel_speak, &C::CA_School_Rebel_standby,
      &C::CA_School_Rebel_ShakeHead}},
    {Musician,
     {&C::CA_School_Musician_stand_01, &C::CA_School_Musician_stand_02, &C::CA_School_Musician_zhuanshen,
      &C::CA_School_Musician_huishen, &C::CA_School_Musician_speak, &C::CA_School_Musician_standby,
      &C::CA_School_Musician_ShakeHead}},
    {Jock,
     {&C::CA_School_Jock_stand_01, &C::CA_School_Jock_stand_02, &C::CA_School_Jock_zhuanshen,
      &C::CA_School_Jock_huishen, &C::CA_School_Jock_speak, &C::CA_School_Jock_standby, &C::CA_School_Jock_ShakeHead}},
};

}  // namespace

// `at` throws `std::out_of_range` for an index outside 0 to 4, so a caller's -1 fails at once
// instead of reading beyond the table.
const SchoolBoySlot& Slot(int index) { return kSlots.at(index); }

// The result is a set of references into the current registry, so fetch it when it is needed
// rather than keep it across a restart.
SchoolBoyClips Clips(GameBoyCharaterTypes type) {
  // Looked up each time: the registry is made anew when the game starts again.
  const GameData& c = GameData::Instance();
  // `at` would throw for a type without a row, so such a type takes the jock's row, which must
  // therefore stay in the map.
  const ClipNames& names = kClips.contains(type) ? kClips.at(type) : kClips.at(Jock);
  // Filled by position, in the order of the fields of `SchoolBoyClips`. Each reference binds to
  // the registry's own entry; no clip is copied.
  return {c.*names.stand_01, c.*names.stand_02, c.*names.zhuanshen, c.*names.huishen,
          c.*names.speak,    c.*names.standby,  c.*names.ShakeHead};
}

// Each call makes a new chooser, so two callers share no state through it.
std::shared_ptr<ISceneAnimationData> MakeChooser(GameBoyCharaterTypes type) {
  switch (type) {
    case Nerd:
      return std::make_shared<SchoolNerdAnimationData>();
    case Artist:
      return std::make_shared<SchoolArtistAnimationData>();
    case Rebel:
      return std::make_shared<SchoolRebelAniamtionData>();
    case Musician:
      return std::make_shared<SchoolMusicianAniamtionData>();
    // Takes the jock and any type not listed above, the same fallback as in `Clips`.
    default:
      return std::make_shared<SchoolJockAniamtionData>();
  }
}

const SchoolPropCue* PropCueFor(std::string_view boyClip) {
  using enum SchoolProp;
  // Keyed by the boys' clip names; the Nerd's standby and shake-head and the Rebel's other clips move nothing.
  static const std::map<std::string, SchoolPropCue, std::less<>> kCues{
      {"classroom_standby02_01", {Glasses, "standby02_01yanjing"}},
      {"classroom_standby02_02", {Glasses, "standby02_02yanjing"}},
      {"classroom_speak02_huishen", {Glasses, "speak02_huishen"}},
      {"classroom_speak02_speak", {Glasses, "speak02_speak"}},
      {"classroom_speak02_zhuanshen", {Glasses, ""}},
      {"classroom_standby04_01", {DrawingBoard, "standby04_01huaban"}},
      {"classroom_standby04_02", {DrawingBoard, "standby04_02huaban"}},
      {"classroom_speak04_huishen", {DrawingBoard, "speak04_huishen"}},
      {"classroom_speak04_speak", {DrawingBoard, "speak04_speak"}},
      {"classroom_speak04_standby", {DrawingBoard, "speak04_standby"}},
      {"classroom_speak04_zhuanshen", {DrawingBoard, "speak04_zhuanshen"}},
      {"classroom_shakehead04", {DrawingBoard, "shakehead04_huaban"}},
      {"classroom_standby01_02", {Phone, "standby01_02phone"}},
      {"classroom_speak01_zhuanshen", {Phone, "standby01_02phone_xiaoshi"}},
      {"classroom_standby05_01", {Guitar, "standby05_01jita"}},
      {"classroom_standby05_02", {Guitar, "standby05_02jita"}},
      {"classroom_speak05_huishen", {Guitar, "speak05_huishen"}},
      {"classroom_speak05_speak", {Guitar, "speak05_speak"}},
      {"classroom_speak05_standby", {Guitar, "speak05_standby"}},
      {"classroom_speak05_zhuanshen", {Guitar, "speak05_zhuanshen"}},
      {"classroom_shakehead05", {Guitar, "shakehead05_jita"}},
      {"classroom_standby03_01", {Basketball, "standby03_01basketball"}},
      {"classroom_standby03_02", {Basketball, "standby03_02basketball"}},
      {"classroom_speak03_huishen", {Basketball, "speak03_huishen"}},
      {"classroom_speak03_speak", {Basketball, "speak03_speak"}},
      {"classroom_speak03_standby", {Basketball, "speak03_standby"}},
      {"classroom_speak03_zhuanshen", {Basketball, "speak03_zhuanshen"}},
      {"classroom_shakehead03", {Basketball, "shakehead03_lanqiu"}},
  };
  // Names must match in full: "classroom_standby01_02" gives the phone its "standby01_02phone",
  // while a name that differs by one letter gives null. `std::less<>` lets the map compare a
  // `string_view` without building a string.
  const auto found = kCues.find(boyClip);
  // The pointer leads into the static map, so it stays valid after the call and the caller must
  // not delete it.
  return found == kCues.end() ? nullptr : &found->second;
}

}  // namespace nuvo::SchoolBoys
