#pragma once

#include <map>
#include <string>

#include "characters/animation/IdleChoosers.h"
#include "game/registry/CharacterTypes.h"

/// What the dolls at school and at the restaurant do when nothing is asked of them.
namespace nuvo {

struct SchoolGirlAnimationData : ISceneAnimationData {
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

/// The girls who chat in the background.
struct SchoolOtherGirlAnimationData : ISceneAnimationData {
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

/// A boy keeps to himself until he turns to the girl; then he listens until the scene turns him back.
class SchoolBoyChooser : public ISceneAnimationData {
 public:
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;

 protected:
  struct BoyClips {
    const NVAnimationData &stand, &fidget, &turn, &speak, &listen;
  };

  explicit SchoolBoyChooser(BoyClips clips) : clips_(clips) {}

 private:
  BoyClips clips_;
};

struct SchoolNerdAnimationData : SchoolBoyChooser {
  SchoolNerdAnimationData();
};

struct SchoolRebelAniamtionData : SchoolBoyChooser {
  SchoolRebelAniamtionData();
};

struct SchoolArtistAnimationData : SchoolBoyChooser {
  SchoolArtistAnimationData();
};

struct SchoolMusicianAniamtionData : SchoolBoyChooser {
  SchoolMusicianAniamtionData();
};

struct SchoolJockAniamtionData : SchoolBoyChooser {
  SchoolJockAniamtionData();
};

/// The girl at a date's table. She also holds how each kind of boy answers what she does there.
struct RestaurantAnimationData : ISceneAnimationData {
  /// Per girl clip, keyed by the registry's own record: entries "boy clip,threshold,timing,score" joined by ";".
  /// The thresholds add up the chances in percent; the first above a roll in [0, 100) is the answer.
  using ReactionTable = std::map<const NVAnimationData*, std::string>;

  RestaurantAnimationData();
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;

  /// Every type but None.
  std::map<GameBoyCharaterTypes, ReactionTable> BoysAnimationData;
};

struct BoyRestaurantAnimationData : ISceneAnimationData {
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

}  // namespace nuvo
