/*
 * Decides which clip follows the current one for the dolls at school and at the restaurant. The
 * choosers here fall back on RestOrDraw, which sends a doll to its rest clip and draws another
 * only from there, so the caller has to pass in the clip that was really playing. They keep no
 * progress of their own: an answer depends on the current clip and the draw. The answers point at
 * records inside the GameData instance. The restaurant girl also fills, in her constructor, the
 * table of the boys' answers.
 */
#include "characters/animation/DateChoosers.h"

#include "engine/core/Random.h"
#include "game/registry/GameData.h"

namespace nuvo {
namespace {

const CharacterClips& Clips() { return GameData::Instance(); }

/// In so many cases of a hundred, one of these clips.
struct Chance {
  int percent;
  ClipPool clips;
};

/// The rest after any other clip. After the rest, one of the chances, or for what they leave the rest again.
const NVAnimationData* RestOrDraw(const NVAnimationData& current, const NVAnimationData& rest,
                                  std::initializer_list<Chance> chances) {
  if (!IsSameClip(current, rest)) return &rest;
  // The shares are taken off the draw one by one until it falls below zero. With shares of 10, 15,
  // 15 and 10, a draw of 30 goes to 20, to 5, then to -10, so the third entry wins; a draw of 50
  // outlasts them all.
  int draw = Random::Range(0, 100, Random::Stream::Looks);
  for (const Chance& chance : chances)
    if ((draw -= chance.percent) < 0) return PickClip(chance.clips);
  return &rest;
}

}  // namespace

const NVAnimationData* SchoolGirlAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const CharacterClips& c = Clips();
  // Talk clips are caught first, since RestOrDraw would send her straight to the plain stand.
  if (IsSameClip(current, c.CA_Schoole_Talk01) || IsSameClip(current, c.CA_Schoole_Talk02))
    return &c.CA_Schoole_Talk_Stand;
  return RestOrDraw(current, c.CA_Schoole_Stand,
                    {{50, {&c.CA_Schoole_Pose1_01, &c.CA_Schoole_Pose1_02, &c.CA_Schoole_Pose1_03}}});
}

const NVAnimationData* SchoolOtherGirlAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const CharacterClips& c = Clips();
  return RestOrDraw(current, c.CA_Schoole_BgGirl_talk_stanby,
                    {{60,
                      {&c.CA_Schoole_BgGirl_talk_01, &c.CA_Schoole_BgGirl_talk_02, &c.CA_Schoole_BgGirl_talk_03,
                       &c.CA_Schoole_BgGirl_talk_04}}});
}

const NVAnimationData* SchoolBoyChooser::GetNextAnimData(const NVAnimationData& current) {
  // All three lead to listening, and listening leads to itself. The test comes before RestOrDraw,
  // which would answer each of them with the stand.
  for (const NVAnimationData* talking : {&clips_.turn, &clips_.speak, &clips_.listen})
    if (IsSameClip(current, *talking)) return &clips_.listen;
  return RestOrDraw(current, clips_.stand, {{50, {&clips_.fidget}}});
}

// The clips go in the order stand, fidget, turn, speak, listen. They share one type, so a swapped
// pair still compiles. The same holds for the four boys below.
SchoolNerdAnimationData::SchoolNerdAnimationData()
    : SchoolBoyChooser({Clips().CA_School_Nerd_stand_01, Clips().CA_School_Nerd_stand_02,
                        Clips().CA_School_Nerd_zhuanshen, Clips().CA_School_Nerd_speak,
                        Clips().CA_School_Nerd_standby}) {}

SchoolRebelAniamtionData::SchoolRebelAniamtionData()
    : SchoolBoyChooser({Clips().CA_School_Rebel_stand_01, Clips().CA_School_Rebel_stand_02,
                        Clips().CA_School_Rebel_zhuanshen, Clips().CA_School_Rebel_speak,
                        Clips().CA_School_Rebel_standby}) {}

SchoolArtistAnimationData::SchoolArtistAnimationData()
    : SchoolBoyChooser({Clips().CA_School_Artist_stand_01, Clips().CA_School_Artist_stand_02,
                        Clips().CA_School_Artist_zhuanshen, Clips().CA_School_Artist_speak,
                        Clips().CA_School_Artist_standby}) {}

SchoolMusicianAniamtionData::SchoolMusicianAniamtionData()
    : SchoolBoyChooser({Clips().CA_School_Musician_stand_01, Clips().CA_School_Musician_stand_02,
                        Clips().CA_School_Musician_zhuanshen, Clips().CA_School_Musician_speak,
                        Clips().CA_School_Musician_standby}) {}

SchoolJockAniamtionData::SchoolJockAniamtionData()
    : SchoolBoyChooser({Clips().CA_School_Jock_stand_01, Clips().CA_School_Jock_stand_02,
                        Clips().CA_School_Jock_zhuanshen, Clips().CA_School_Jock_speak,
                        Clips().CA_School_Jock_standby}) {}

RestaurantAnimationData::RestaurantAnimationData() {
  const CharacterClips& c = Clips();
  // A roll of 35 passes the 20 of the kiss and stops at the 40 of the wink, so each entry here
  // gets a fifth of the rolls.
  const std::string answers =
      "date_fly_kiss,20,1,1;date_wink,40,1,1;date_attracted,60,1,1;date_dizz,80,1,1;date_shy,100,1,1";
  const std::string talk = "date_talk_01,50,1,1;date_talk_02,100,1,1";
  ReactionTable table{
      {&c.CA_Restaurant_Smile, "date_smile,30,1,1;date_wink,65,1,1;date_fly_kiss,100,1,1"},
      {&c.CA_Restaurant_Wink, answers},
      // After a hair flip he always blows a kiss: the first threshold is already 100.
      {&c.CA_Restaurant_FilpHair,
       "date_fly_kiss,100,1,1;date_wink,40,1,1;date_attracted,60,1,1;date_dizz,80,1,1;date_shy,100,1,1"},
      {&c.CA_Restaurant_AirKiss, answers},
      {&c.CA_Restaurant_FunnyFace, "date_laugh,50,1,1;date_make_face,100,1,1"}};
  for (const NVAnimationData* said :
       {&c.CA_Restaurant_TalkToBoy_01_1, &c.CA_Restaurant_TalkToBoy_01_2, &c.CA_Restaurant_TalkToBoy_01_3,
        &c.CA_Restaurant_TalkToBoy_02_1, &c.CA_Restaurant_TalkToBoy_02_2, &c.CA_Restaurant_TalkToBoy_02_3,
        &c.CA_Restaurant_TalkToBoy_03})
    table[said] = talk;
  using enum GameBoyCharaterTypes;
  // Each type gets its own copy, so a later change to one boy's answers leaves the others alone.
  for (GameBoyCharaterTypes type : {Jock, Musician, Artist, Nerd, Rebel}) BoysAnimationData[type] = table;
}

const NVAnimationData* RestaurantAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const CharacterClips& c = Clips();
  // Draws 0 to 9 give the smile, 10 to 24 the first talk, 25 to 39 the second, 40 to 49 the other
  // standby, and from 50 on the rest repeats.
  return RestOrDraw(
      current, c.CA_Restaurant_Standy_01,
      {{10, {&c.CA_Restaurant_Smile}},
       {15, {&c.CA_Restaurant_TalkToBoy_01_1, &c.CA_Restaurant_TalkToBoy_01_2, &c.CA_Restaurant_TalkToBoy_01_3}},
       {15, {&c.CA_Restaurant_TalkToBoy_02_1, &c.CA_Restaurant_TalkToBoy_02_2, &c.CA_Restaurant_TalkToBoy_02_3}},
       {10, {&c.CA_Restaurant_Standy_02}}});
}

const NVAnimationData* BoyRestaurantAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const CharacterClips& c = Clips();
  // The order of the entries moves the ranges but not the odds: here the talks take draws 20 to
  // 49.
  return RestOrDraw(
      current, c.CA_Restaurant_Boy_Standby_01,
      {{10, {&c.CA_Restaurant_Boy_Smile}},
       {10, {&c.CA_Restaurant_Boy_Standby_02}},
       {15, {&c.CA_Restaurant_Boy_Talk_01_1, &c.CA_Restaurant_Boy_Talk_01_2, &c.CA_Restaurant_Boy_Talk_01_3}},
       {15, {&c.CA_Restaurant_Boy_Talk_02_1, &c.CA_Restaurant_Boy_Talk_02_2, &c.CA_Restaurant_Boy_Talk_02_3}}});
}

}  // namespace nuvo
