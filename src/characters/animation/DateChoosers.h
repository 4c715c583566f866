#pragma once

#include "characters/animation/IdleChoosers.h"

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

/// The girl at a date's table.
struct RestaurantAnimationData : ISceneAnimationData {
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

struct BoyRestaurantAnimationData : ISceneAnimationData {
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

}  // namespace nuvo
