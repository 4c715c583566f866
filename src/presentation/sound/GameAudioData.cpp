/*
 * Finds the clip name for a sound type by searching a constant table, and the music for a scene by
 * a single comparison. It holds no state and plays nothing itself: NVSound asks for a name and
 * passes it to the SoundManager. The names are drawn from the same numbering as those in
 * CustomSoundMapping, so renaming a clip concerns both places.
 */
#include "presentation/sound/GameAudioData.h"

#include <string_view>

namespace nuvo {
namespace {

using enum GameAudioType;

// One row of the table. The view points at a string literal, which lives as long as the program,
// so the table can be constexpr and needs no allocation.
struct NamedSound {
  GameAudioType type;
  std::string_view name;
};

// Rows are matched by type and not by position, so their order is free and a new one can go
// anywhere: "2.67" stands between "2.59" and "2.60". The names don't always follow the enumerators
// either, as Show_Transition_01 has "2.50" and Show_Transition_02 has "2.49". A suffix such as the
// "_1" in "2.36_1" is part of the clip's name.
constexpr NamedSound kSounds[] = {
    {Button_Normal, "1.01"},
    {Button_Category, "1.02"},
    {Button_Item, "1.03"},
    {Button_Photo, "1.04"},
    {Button_GetGift, "1.05"},
    {Button_StarDrop, "1.06"},
    {Button_StarTouch, "1.07"},
    {Button_Complete, "1.08"},
    {Girl_Pose1, "2.01"},
    {Girl_Pose2, "2.02"},
    {Girl_Pose3, "2.03"},
    {Girl_Cloth_Top, "2.04"},
    {Girl_Cloth_Bottom, "2.05"},
    {Girl_Cloth_Dress, "2.06"},
    {Girl_Cloth_Hair, "2.07"},
    {Girl_Cloth_Satisfy, "2.08"},
    {Girl_Cloth_Unsatisfy, "2.09"},
    {Girl_salon_stanby02, "2.28"},
    {Girl_salon_smile, "2.29"},
    {Girl_salon_mirror, "2.30"},
    {Girl_salon_win, "2.31"},
    {Girl_date_air_kiss, "2.32"},
    {Girl_date_flip_hair, "2.33"},
    {Girl_date_make_face, "2.34"},
    {Girl_date_standby_02, "2.35"},
    {Girl_date_talk_03, "2.38"},
    {Girl_date_wink, "2.39"},
    {Girl_classroom_talk_04, "2.53"},
    {Girl_classroom_talk_02, "2.54"},
    {Girl_date_sitdown, "2.55"},
    {Girl_classroom_talk_01, "2.56"},
    {Girl_classroom_pose1_01, "2.59"},
    {Girl_classroom_walk, "2.67"},
    {Girl_classroom_pose1_02, "2.60"},
    {Girl_classroom_pose1_03, "2.61"},
    {Girl_face_no, "2.40"},
    {Girl_face_sing, "2.41"},
    {Girl_face_hi, "2.42"},
    {Girl_face_perfume, "2.43"},
    {Girl_face_pain, "2.44"},
    {Girl_face_nod, "2.45"},
    {Girl_face_look, "2.46"},
    {Girl_face_happysee, "2.47"},
    {Girl_face_facepainting, "2.48"},
    {Girl_date_talk_01_1, "2.36_1"},
    {Girl_date_talk_01_2, "2.36_2"},
    {Girl_date_talk_01_3, "2.36_3"},
    {Girl_date_talk_02_1, "2.37_1"},
    {Girl_date_talk_02_2, "2.37_2"},
    {Girl_date_talk_02_3, "2.37_3"},
    {Boy_date_dizzy, "2.20"},
    {Boy_date_laugh, "2.21"},
    {Boy_date_make_face, "2.22"},
    {Boy_date_shy, "2.23"},
    {Boy_date_standby_02, "2.24"},
    {Boy_date_wink, "2.27"},
    {Boy_date_fly_kiss, "2.69"},
    {Boy_classroom_shakehead01, "2.62"},
    {Boy_classroom_shakehead02, "2.63"},
    {Boy_classroom_shakehead03, "2.64"},
    {Boy_classroom_shakehead04, "2.65"},
    {Boy_classroom_shakehead05, "2.66"},
    {Boy_date_talk_01_1, "2.25_1"},
    {Boy_date_talk_01_2, "2.25_2"},
    {Boy_date_talk_01_3, "2.25_3"},
    {Boy_date_talk_02_1, "2.26_1"},
    {Boy_date_talk_02_2, "2.26_2"},
    {Boy_date_talk_02_3, "2.26_3"},
    {Show_Transition_01, "2.50"},
    {Show_Transition_02, "2.49"},
    {Show_Kiss_01, "2.52"},
    {Show_Kiss_02, "2.51"},
};

}  // namespace

std::string GameAudioData::GetAudioName(GameAudioType type) const {
  // The first matching row wins, so a second row for the same type would never be reached.
  // Girl_Pose2 passes nine rows and returns "2.02" from the tenth.
  for (const NamedSound& sound : kSounds)
    if (sound.type == type) return std::string(sound.name);
  return "";
}

// CoverPage is the one scene told apart here. Its clip name is also that of Button_Normal, but
// PlayBgMusic loops it on the Music layer.
std::string GameAudioData::GetBgName(GameSceneId scene) const { return scene == GameSceneId::CoverPage ? "1.01" : ""; }

}  // namespace nuvo
