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
  int draw = Random::Range(0, 100);
  for (const Chance& chance : chances)
    if ((draw -= chance.percent) < 0) return PickClip(chance.clips);
  return &rest;
}

}  // namespace

const NVAnimationData* SchoolGirlAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const CharacterClips& c = Clips();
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
  for (const NVAnimationData* talking : {&clips_.turn, &clips_.speak, &clips_.listen})
    if (IsSameClip(current, *talking)) return &clips_.listen;
  return RestOrDraw(current, clips_.stand, {{50, {&clips_.fidget}}});
}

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

const NVAnimationData* RestaurantAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const CharacterClips& c = Clips();
  return RestOrDraw(
      current, c.CA_Restaurant_Standy_01,
      {{10, {&c.CA_Restaurant_Smile}},
       {15, {&c.CA_Restaurant_TalkToBoy_01_1, &c.CA_Restaurant_TalkToBoy_01_2, &c.CA_Restaurant_TalkToBoy_01_3}},
       {15, {&c.CA_Restaurant_TalkToBoy_02_1, &c.CA_Restaurant_TalkToBoy_02_2, &c.CA_Restaurant_TalkToBoy_02_3}},
       {10, {&c.CA_Restaurant_Standy_02}}});
}

const NVAnimationData* BoyRestaurantAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const CharacterClips& c = Clips();
  return RestOrDraw(
      current, c.CA_Restaurant_Boy_Standby_01,
      {{10, {&c.CA_Restaurant_Boy_Smile}},
       {10, {&c.CA_Restaurant_Boy_Standby_02}},
       {15, {&c.CA_Restaurant_Boy_Talk_01_1, &c.CA_Restaurant_Boy_Talk_01_2, &c.CA_Restaurant_Boy_Talk_01_3}},
       {15, {&c.CA_Restaurant_Boy_Talk_02_1, &c.CA_Restaurant_Boy_Talk_02_2, &c.CA_Restaurant_Boy_Talk_02_3}}});
}

}  // namespace nuvo
