/*
 * Picks the idle clip that follows the current one for the dolls of several scenes. Many choosers
 * only hand a rest clip and a pool to RestingChooser; makeup and spa test for special clips first
 * and then fall back on it. A null answer names no clip to go on with.
 */
#include "characters/animation/IdleChoosers.h"

#include "engine/core/Random.h"
#include "game/registry/GameData.h"

namespace nuvo {
namespace {

const CharacterClips& Clips() { return GameData::Instance(); }

/// The three poses, and so many rests.
ClipPool Poses(int rests) {
  // Repeating the standby weights the draw: Poses(5) holds eight entries, five of them standby,
  // while Poses(1) holds four with one standby.
  ClipPool pool(rests, &Clips().CA_Basic_Standby);
  pool.insert(pool.end(), {&Clips().CA_Photo_Pose01, &Clips().CA_Photo_Pose02, &Clips().CA_Photo_Pose03});
  return pool;
}

}  // namespace

// A clip is chosen as often as clips end, which the frames decide: from the looks' chance, not the game's.
const NVAnimationData* PickClip(const ClipPool& pool) { return Random::Pick(pool, Random::Stream::Looks); }

const NVAnimationData* RestingChooser::GetNextAnimData(const NVAnimationData& current) {
  return current.AnimName.empty() || IsSameClip(current, rest_) ? PickClip(m_basicData_) : &rest_;
}

DressAnimationData::DressAnimationData() : RestingChooser(Clips().CA_Basic_Standby, Poses(5)) {}
BoyDUAnimationData::BoyDUAnimationData() : RestingChooser(Clips().CA_Boy_Basic_Standby, Poses(1)) {}
PhotoAnimationData::PhotoAnimationData() : RestingChooser(Clips().CA_Basic_Standby, Poses(1)) {}
// Rest and pool are the same clip, so the dance follows itself without end.
ShowAnimationData::ShowAnimationData() : RestingChooser(Clips().CA_Girl_IdleDance, {&Clips().CA_Girl_IdleDance}) {}
BoyShowAnimationData::BoyShowAnimationData() : RestingChooser(Clips().CA_Boy_IdleDance, {&Clips().CA_Boy_IdleDance}) {}

MakeupAnimationData::MakeupAnimationData()
    : RestingChooser(Clips().CA_Face_Standby, {&Clips().CA_Face_Hi, &Clips().CA_Face_Look, &Clips().CA_Face_Happysee,
                                               &Clips().CA_Face_Sing, &Clips().CA_Face_No, &Clips().CA_Face_Nod}) {}

// Shut eyes are tested before the base is asked, as it would answer them with the standby.
const NVAnimationData* MakeupAnimationData::GetNextAnimData(const NVAnimationData& current) {
  return current == Clips().CA_Face_Closeeye ? nullptr : RestingChooser::GetNextAnimData(current);
}

// The standby is in its own pool here, so unlike at makeup a rest may follow a rest.
SpaAnimationData::SpaAnimationData()
    : RestingChooser(Clips().CA_Face_Standby, {&Clips().CA_Face_Standby, &Clips().CA_Face_Sing,
                                               &Clips().CA_Face_Happysee, &Clips().CA_Face_Hi, &Clips().CA_Face_Look}) {
}

const NVAnimationData* SpaAnimationData::GetNextAnimData(const NVAnimationData& current) {
  if (current == Clips().CA_Face_Pain) return &Clips().CA_Face_Closeeye;
  return current == Clips().CA_Face_Closeeye ? nullptr : RestingChooser::GetNextAnimData(current);
}

const NVAnimationData* SalonAnimationData::GetNextAnimData(const NVAnimationData& current) {
  const CharacterClips& clips = Clips();
  if (IsSameClip(current, clips.CA_Salon_Smile) || IsSameClip(current, clips.CA_Salon_Stand))
    return &clips.CA_Salon_Stand;
  if (IsSameClip(current, clips.CA_Salon_Standby02)) return &clips.CA_Salon_Standby01;
  // Reached from CA_Salon_Standby01 and from clips not named above. CA_Salon_Standby02 has already
  // returned, so it is never chosen twice in a row.
  return PickClip({&clips.CA_Salon_Standby01, &clips.CA_Salon_Standby02});
}

}  // namespace nuvo
