/*
 * Pairs the clip names of the girl, the boy and the classmates with an optional sound and wrap
 * mode, one constant for each combination. Code that knows what should play takes a member; code
 * that has just a name goes through the two lookups, one of which yields a whole clip and the
 * other only a sound. The same clip name can stand in several members, with another sound, wrap
 * mode or doll, so a name alone does not identify a member. The members are const, so one object
 * can't be assigned to another.
 */
#pragma once

#include <string>
#include <string_view>

#include "game/registry/NVAnimationData.h"

namespace nuvo {

/// The part of GameData that names every clip of the dolls.
class CharacterClips {
  using enum GameAudioType;

 public:
  // Runs the initialisers of the constants below, in the order of their declaration, before its
  // own body. As it is only declared here, code that includes this header does not have to
  // generate that long initialisation itself.
  CharacterClips();
  ~CharacterClips();

  /// The boy's table clip of that name, with one of its voices at random; his standby for any other name.
  const NVAnimationData& GetBoyAnimation(std::string_view clipName) const;
  /// The sound that goes with a clip of the girl's animator; empty for none.
  static std::string GetCharacterAnimAudio(std::string_view clipName);

  // Cover page
  const NVAnimationData CA_Cover_Stand{"show_instep_standby"};
  // The girl's and the boy's cover clips have the same names: "show_instep_01" is both this one
  // and CA_Boy_Cover_instep_01. They stay separate members so that either doll's clip or sound can
  // be changed without touching the other's.
  const NVAnimationData CA_Cover_instep_01{"show_instep_01"};
  const NVAnimationData CA_Cover_instep_02{"show_instep_02"};
  const NVAnimationData CA_Cover_instep_03{"show_instep_03"};
  const NVAnimationData CA_Boy_Cover_Stand{"show_instep_standby"};
  const NVAnimationData CA_Boy_Cover_instep_01{"show_instep_01"};
  const NVAnimationData CA_Boy_Cover_instep_02{"show_instep_02"};
  const NVAnimationData CA_Boy_Cover_instep_03{"show_instep_03"};

  // Standing and posing
  const NVAnimationData CA_Basic_Standby{"standby"};
  const NVAnimationData CA_Boy_Basic_Standby{"standby"};
  // The second value is the sound that belongs to the clip, written without its enum name thanks
  // to the using enum at the top of the class. A clip without a second value names no sound here.
  const NVAnimationData CA_Photo_Pose01{"pose1", Girl_Pose1};
  const NVAnimationData CA_Photo_Pose02{"pose2", Girl_Pose2};
  const NVAnimationData CA_Photo_Pose03{"pose3", Girl_Pose3};

  // Boutiques
  const NVAnimationData CA_Dressup_Girl_Bottom{"cloth_bottom", Girl_Cloth_Bottom};
  const NVAnimationData CA_Dressup_Girl_Dress{"cloth_dress", Girl_Cloth_Dress};
  const NVAnimationData CA_Dressup_Girl_Hair{"cloth_hair", Girl_Cloth_Hair};
  const NVAnimationData CA_Dressup_Girl_Top{"cloth_top", Girl_Cloth_Top};
  const NVAnimationData CA_Dressup_Girl_Satisfied{"cloth_manyi", Girl_Cloth_Satisfy};
  const NVAnimationData CA_Dressup_Girl_Unsatisfied{"cloth_bumanyi", Girl_Cloth_Unsatisfy};
  // The boy's poses repeat the clip names of CA_Photo_Pose01 to CA_Photo_Pose03 but carry no
  // sound. Using the girl's constants for him would bring in her sounds, Girl_Pose1 to Girl_Pose3.
  const NVAnimationData CA_Dressup_Boy_Pose01{"pose1"};
  const NVAnimationData CA_Dressup_Boy_Pose02{"pose2"};
  const NVAnimationData CA_Dressup_Boy_Pose03{"pose3"};
  const NVAnimationData CA_Dressup_Boy_Top{"cloth_clothes"};
  const NVAnimationData CA_Dressup_Boy_Bottom{"cloth_kuzi"};
  const NVAnimationData CA_Dressup_Boy_Shoes{"cloth_shoe"};
  // Starts with "clothes_" where the girl's counterpart starts with "cloth_", so the boy's clip
  // name can't be derived from hers. The unsatisfied clip, in contrast, is "cloth_bumanyi" for
  // both.
  const NVAnimationData CA_Dressup_Boy_Satisfied{"clothes_manyi"};
  const NVAnimationData CA_Dressup_Boy_Unsatisfied{"cloth_bumanyi"};

  // Nail salon
  const NVAnimationData CA_Nail_HandStart{"hand_start"};
  // The suffixes of member and clip differ: _1 here goes with "hand_start0". Look clips up by the
  // string, not by the member's name.
  const NVAnimationData CA_Nail_HandStart_1{"hand_start0"};

  // Makeup and spa
  const NVAnimationData CA_Face_Closeeye{"face_closeeyes"};
  const NVAnimationData CA_Face_Happysee{"face_happysee", Girl_face_happysee};
  const NVAnimationData CA_Face_Hi{"face_hi", Girl_face_hi};
  const NVAnimationData CA_Face_Lianhui{"face_lianhui", Girl_face_facepainting};
  const NVAnimationData CA_Face_Look{"face_look", Girl_face_look};
  const NVAnimationData CA_Face_No{"face_no", Girl_face_no};
  const NVAnimationData CA_Face_Nod{"face_nod", Girl_face_nod};
  const NVAnimationData CA_Face_Openeyes{"face_openeyes"};
  const NVAnimationData CA_Face_Pain{"face_pain", Girl_face_pain};
  const NVAnimationData CA_Face_Perfume{"face_perfume", Girl_face_perfume};
  const NVAnimationData CA_Face_Sing{"face_sing", Girl_face_sing};
  const NVAnimationData CA_Face_Standby{"face_standby"};
  // The same clip as CA_Face_Standby, but asked to loop. Take this one where the face has to keep
  // idling, and the other where the clip's default wrap mode is wanted. None has to be spelled out
  // because the wrap mode comes third, after the sound.
  const NVAnimationData CA_Face_Standby1{"face_standby", None, WrapMode::Loop};
  const NVAnimationData CA_Face_Stay{"face_stay", None, WrapMode::Loop};
  const NVAnimationData CA_Face_ZhaYan{"face_zhayan"};
  const NVAnimationData CA_Face_ZhengMian0{"face_zhengmian0"};
  const NVAnimationData CA_Face_ZhengMian1{"face_zhengmian1"};

  // Hair salon
  const NVAnimationData CA_Salon_Mirror{"salon_mirror", Girl_salon_mirror};
  const NVAnimationData CA_Salon_Smile{"salon_smell", Girl_salon_smile};
  const NVAnimationData CA_Salon_Standby01{"salon_standby01"};
  const NVAnimationData CA_Salon_Standby02{"salon_standby02", Girl_salon_stanby02};
  const NVAnimationData CA_Salon_Win{"salon_win", Girl_salon_win};
  const NVAnimationData CA_Salon_Stand{"salon_jingzhi"};

  // School: the girl and her classmates
  const NVAnimationData CA_Schoole_Pose1_01{"classroom_pose1", Girl_classroom_pose1_01};
  const NVAnimationData CA_Schoole_Pose1_02{"classroom_pose1", Girl_classroom_pose1_02};
  const NVAnimationData CA_Schoole_Pose1_03{"classroom_pose1", Girl_classroom_pose1_03};
  const NVAnimationData CA_Schoole_Walk{"classroom_walk", Girl_classroom_walk, WrapMode::Loop};
  const NVAnimationData CA_Schoole_Talk01{"classroom_talk_01", Girl_classroom_talk_01};
  // Silent, unlike its neighbours Talk01 and Talk04. The numbering also has no 03, so code can't
  // count through the talk clips from 01 to 04.
  const NVAnimationData CA_Schoole_Talk02{"classroom_talk_02"};
  const NVAnimationData CA_Schoole_Talk04{"classroom_talk_04", Girl_classroom_talk_04};
  const NVAnimationData CA_Schoole_Stand{"classroom_standby"};
  // A different clip from CA_Schoole_Walk, with the same sound and the same looping. A change to
  // the walking sound has to be made in both members to keep them alike.
  const NVAnimationData CA_Schoole_Walk_zhuanshen{"classroom_walk_z", Girl_classroom_walk, WrapMode::Loop};
  const NVAnimationData CA_Schoole_Talk_Stand{"classroom_talk_standby", None, WrapMode::Loop};
  const NVAnimationData CA_Schoole_SitDown{"date_sitdown", Girl_date_sitdown};
  // The girl's "date_sitdown" without her sound, so that the boy can sit down silently. This clip
  // belongs to the date_ family although it is grouped with the school.
  const NVAnimationData CA_Schoole_Boy_SitDown{"date_sitdown"};
  const NVAnimationData CA_Schoole_BgGirl_talk_01{"classroom_bg_talk_01"};
  const NVAnimationData CA_Schoole_BgGirl_talk_02{"classroom_bg_talk_02"};
  const NVAnimationData CA_Schoole_BgGirl_talk_03{"classroom_bg_talk_03"};
  const NVAnimationData CA_Schoole_BgGirl_talk_04{"classroom_bg_talk_04"};
  const NVAnimationData CA_Schoole_BgGirl_talk_stanby{"classroom_bg_talk_standby"};

  // School: the five boys
  const NVAnimationData CA_School_Rebel_stand_01{"classroom_standby01_01", Boy_classroom_standby01_01};
  // The second number is the variant: "classroom_standby01_02" is the second stand of boy 01. Each
  // variant has its own sound, whose number follows the same pattern.
  const NVAnimationData CA_School_Rebel_stand_02{"classroom_standby01_02", Boy_classroom_standby01_02};
  // For each of the five boys, the four clips with "speak" in their names carry no sound, while
  // both stands and the head shake do. A line that is to be heard during these has to be started
  // separately.
  const NVAnimationData CA_School_Rebel_zhuanshen{"classroom_speak01_zhuanshen"};
  const NVAnimationData CA_School_Rebel_huishen{"classroom_speak01_huishen"};
  const NVAnimationData CA_School_Rebel_speak{"classroom_speak01_speak"};
  const NVAnimationData CA_School_Rebel_standby{"classroom_speak01_standby"};
  // The boy's number stands at the end here, while in the speak clips it stands in the middle, as
  // in "classroom_speak01_speak". A name built from a number needs a pattern for each kind of
  // clip.
  const NVAnimationData CA_School_Rebel_ShakeHead{"classroom_shakehead01", Boy_classroom_shakehead01};
  const NVAnimationData CA_School_Nerd_stand_01{"classroom_standby02_01", Boy_classroom_standby02_01};
  const NVAnimationData CA_School_Nerd_stand_02{"classroom_standby02_02", Boy_classroom_standby02_02};
  const NVAnimationData CA_School_Nerd_zhuanshen{"classroom_speak02_zhuanshen"};
  const NVAnimationData CA_School_Nerd_huishen{"classroom_speak02_huishen"};
  const NVAnimationData CA_School_Nerd_speak{"classroom_speak02_speak"};
  const NVAnimationData CA_School_Nerd_standby{"classroom_speak02_standby"};
  const NVAnimationData CA_School_Nerd_ShakeHead{"classroom_shakehead02", Boy_classroom_shakehead02};
  const NVAnimationData CA_School_Jock_stand_01{"classroom_standby03_01", Boy_classroom_standby03_01};
  const NVAnimationData CA_School_Jock_stand_02{"classroom_standby03_02", Boy_classroom_standby03_02};
  const NVAnimationData CA_School_Jock_zhuanshen{"classroom_speak03_zhuanshen"};
  const NVAnimationData CA_School_Jock_huishen{"classroom_speak03_huishen"};
  const NVAnimationData CA_School_Jock_speak{"classroom_speak03_speak"};
  const NVAnimationData CA_School_Jock_standby{"classroom_speak03_standby"};
  const NVAnimationData CA_School_Jock_ShakeHead{"classroom_shakehead03", Boy_classroom_shakehead03};
  const NVAnimationData CA_School_Artist_stand_01{"classroom_standby04_01", Boy_classroom_standby04_01};
  const NVAnimationData CA_School_Artist_stand_02{"classroom_standby04_02", Boy_classroom_standby04_02};
  const NVAnimationData CA_School_Artist_zhuanshen{"classroom_speak04_zhuanshen"};
  const NVAnimationData CA_School_Artist_huishen{"classroom_speak04_huishen"};
  const NVAnimationData CA_School_Artist_speak{"classroom_speak04_speak"};
  const NVAnimationData CA_School_Artist_standby{"classroom_speak04_standby"};
  const NVAnimationData CA_School_Artist_ShakeHead{"classroom_shakehead04", Boy_classroom_shakehead04};
  const NVAnimationData CA_School_Musician_stand_01{"classroom_standby05_01", Boy_classroom_standby05_01};
  const NVAnimationData CA_School_Musician_stand_02{"classroom_standby05_02", Boy_classroom_standby05_02};
  const NVAnimationData CA_School_Musician_zhuanshen{"classroom_speak05_zhuanshen"};
  const NVAnimationData CA_School_Musician_huishen{"classroom_speak05_huishen"};
  const NVAnimationData CA_School_Musician_speak{"classroom_speak05_speak"};
  const NVAnimationData CA_School_Musician_standby{"classroom_speak05_standby"};
  const NVAnimationData CA_School_Musician_ShakeHead{"classroom_shakehead05", Boy_classroom_shakehead05};

  // At the table: the girl
  const NVAnimationData CA_Restaurant_AirKiss{"date_air_kiss", Girl_date_air_kiss};
  const NVAnimationData CA_Restaurant_FilpHair{"date_flip_hair", Girl_date_flip_hair};
  const NVAnimationData CA_Restaurant_FunnyFace{"date_make_face", Girl_date_make_face};
  const NVAnimationData CA_Restaurant_Smile{"date_smile"};
  const NVAnimationData CA_Restaurant_Standy_01{"date_standby_01"};
  // Differs from CA_Restaurant_Standy_01 only in the wrap mode. Both report the same clip name, so
  // a check by name treats them as one.
  const NVAnimationData CA_Restaurant_Standy_01_loop{"date_standby_01", None, WrapMode::Loop};
  const NVAnimationData CA_Restaurant_Standy_02{"date_standby_02", Girl_date_standby_02};
  // Like the classroom poses, "date_talk_01" and "date_talk_02" come with three sounds each, which
  // makes six members for two movements. "date_talk_03" has just one sound.
  const NVAnimationData CA_Restaurant_TalkToBoy_01_1{"date_talk_01", Girl_date_talk_01_1};
  const NVAnimationData CA_Restaurant_TalkToBoy_01_2{"date_talk_01", Girl_date_talk_01_2};
  const NVAnimationData CA_Restaurant_TalkToBoy_01_3{"date_talk_01", Girl_date_talk_01_3};
  const NVAnimationData CA_Restaurant_TalkToBoy_02_1{"date_talk_02", Girl_date_talk_02_1};
  const NVAnimationData CA_Restaurant_TalkToBoy_02_2{"date_talk_02", Girl_date_talk_02_2};
  const NVAnimationData CA_Restaurant_TalkToBoy_02_3{"date_talk_02", Girl_date_talk_02_3};
  const NVAnimationData CA_Restaurant_TalkToBoy_03{"date_talk_03", Girl_date_talk_03};
  const NVAnimationData CA_Restaurant_Wink{"date_wink", Boy_date_wink};

  // At the table: the boy
  const NVAnimationData CA_Restaurant_Boy_Attracted{"date_attracted"};
  const NVAnimationData CA_Restaurant_Boy_Dizz{"date_dizz", Boy_date_dizzy};
  const NVAnimationData CA_Restaurant_Boy_Fly_Kiss{"date_fly_kiss", Boy_date_fly_kiss};
  const NVAnimationData CA_Restaurant_Boy_Laugh{"date_laugh", Boy_date_laugh};
  // Shares its clip name with the girl's CA_Restaurant_FunnyFace but has the boy's sound. Several
  // table clips overlap like this, among them "date_smile" and "date_talk_01", so first settle
  // which doll is meant and only then look up the name.
  const NVAnimationData CA_Restaurant_Boy_Face{"date_make_face", Boy_date_make_face};
  const NVAnimationData CA_Restaurant_Boy_Shy{"date_shy", Boy_date_shy};
  const NVAnimationData CA_Restaurant_Boy_Smile{"date_smile"};
  const NVAnimationData CA_Restaurant_Boy_Standby_01{"date_standby_01"};
  const NVAnimationData CA_Restaurant_Boy_Standby_02{"date_standby_02", Boy_date_standby_02};
  const NVAnimationData CA_Restaurant_Boy_Standby_loop{"date_standby_01", None, WrapMode::Loop};
  const NVAnimationData CA_Restaurant_Boy_Stun{"date_stun"};
  // "date_talk_01" names three of the boy's members and "date_talk_02" three more. This is why
  // GetBoyAnimation, which gets only a name, has to choose among voices. A further voice needs a
  // member here and a place in that choice.
  const NVAnimationData CA_Restaurant_Boy_Talk_01_1{"date_talk_01", Boy_date_talk_01_1};
  const NVAnimationData CA_Restaurant_Boy_Talk_01_2{"date_talk_01", Boy_date_talk_01_2};
  const NVAnimationData CA_Restaurant_Boy_Talk_01_3{"date_talk_01", Boy_date_talk_01_3};
  const NVAnimationData CA_Restaurant_Boy_Talk_02_1{"date_talk_02", Boy_date_talk_02_1};
  const NVAnimationData CA_Restaurant_Boy_Talk_02_2{"date_talk_02", Boy_date_talk_02_2};
  const NVAnimationData CA_Restaurant_Boy_Talk_02_3{"date_talk_02", Boy_date_talk_02_3};
  const NVAnimationData CA_Restaurant_Boy_Wink{"date_wink", Boy_date_wink};

  // Dance show
  const NVAnimationData CA_Girl_IdleDance{"show_standby"};
  // The girl's transitions and kisses carry the sounds of the show. The boy's clips of the same
  // names have none, so the sound depends on her entry being used.
  const NVAnimationData CA_Girl_BeginDance{"show_transition_01", Show_Transition_01};
  const NVAnimationData CA_Girl_EndDance{"show_transition_02", Show_Transition_02};
  const NVAnimationData CA_Girl_Kiss01{"show_kiss_01", Show_Kiss_01};
  const NVAnimationData CA_Girl_Kiss02{"show_kiss_02", Show_Kiss_02};
  const NVAnimationData CA_Girl_Turn01{"show_turn_01"};
  const NVAnimationData CA_Girl_Turn02{"show_turn_02"};
  // Ten separate members, not an array, so a move number has to be mapped to a member by code. The
  // clip numbers start at 01 and are padded to two digits, which gives "show_dance_09" and then
  // "show_dance_10".
  const NVAnimationData CA_Girl_Dance01{"show_dance_01"};
  const NVAnimationData CA_Girl_Dance02{"show_dance_02"};
  const NVAnimationData CA_Girl_Dance03{"show_dance_03"};
  const NVAnimationData CA_Girl_Dance04{"show_dance_04"};
  const NVAnimationData CA_Girl_Dance05{"show_dance_05"};
  const NVAnimationData CA_Girl_Dance06{"show_dance_06"};
  const NVAnimationData CA_Girl_Dance07{"show_dance_07"};
  const NVAnimationData CA_Girl_Dance08{"show_dance_08"};
  const NVAnimationData CA_Girl_Dance09{"show_dance_09"};
  const NVAnimationData CA_Girl_Dance10{"show_dance_10"};
  const NVAnimationData CA_Boy_IdleDance{"show_standby"};
  const NVAnimationData CA_Boy_BeginDance{"show_transition_01"};
  const NVAnimationData CA_Boy_EndDance{"show_transition_02"};
  const NVAnimationData CA_Boy_Kiss01{"show_kiss_01"};
  const NVAnimationData CA_Boy_Kiss02{"show_kiss_02"};
  const NVAnimationData CA_Boy_Turn01{"show_turn_01"};
  const NVAnimationData CA_Boy_Turn02{"show_turn_02"};
  // The boy's ten dances repeat the girl's clip names number by number, which lets a pair perform
  // the same move. DanceData keeps a separate list for each doll, so a dance added for one needs
  // its counterpart for the other.
  const NVAnimationData CA_Boy_Dance01{"show_dance_01"};
  const NVAnimationData CA_Boy_Dance02{"show_dance_02"};
  const NVAnimationData CA_Boy_Dance03{"show_dance_03"};
  const NVAnimationData CA_Boy_Dance04{"show_dance_04"};
  const NVAnimationData CA_Boy_Dance05{"show_dance_05"};
  const NVAnimationData CA_Boy_Dance06{"show_dance_06"};
  const NVAnimationData CA_Boy_Dance07{"show_dance_07"};
  const NVAnimationData CA_Boy_Dance08{"show_dance_08"};
  const NVAnimationData CA_Boy_Dance09{"show_dance_09"};
  const NVAnimationData CA_Boy_Dance10{"show_dance_10"};
};

}  // namespace nuvo
