#pragma once

#include <vector>

#include "game/registry/NVAnimationData.h"

/// What each scene's doll does when nothing is asked of it. Those of the dates are in DateChoosers.h.
namespace nuvo {

using ClipPool = std::vector<const NVAnimationData*>;

/// Rests after every other clip, and after a rest (or no clip) draws one from its pool.
class RestingChooser : public ISceneAnimationData {
 public:
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;

 protected:
  RestingChooser(const NVAnimationData& rest, ClipPool pool) : rest_(rest), m_basicData_(std::move(pool)) {}

 private:
  const NVAnimationData& rest_;
  ClipPool m_basicData_;
};

struct DressAnimationData : RestingChooser {
  DressAnimationData();
};

struct BoyDUAnimationData : RestingChooser {
  BoyDUAnimationData();
};

struct PhotoAnimationData : RestingChooser {
  PhotoAnimationData();
};

struct ShowAnimationData : RestingChooser {
  ShowAnimationData();
};

struct BoyShowAnimationData : RestingChooser {
  BoyShowAnimationData();
};

/// Shut eyes stay shut.
struct MakeupAnimationData : RestingChooser {
  MakeupAnimationData();
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

/// She shuts her eyes after a wince, and they stay shut.
struct SpaAnimationData : RestingChooser {
  SpaAnimationData();
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

/// After a smile she holds still until the scene plays another clip.
struct SalonAnimationData : ISceneAnimationData {
  const NVAnimationData* GetNextAnimData(const NVAnimationData& current) override;
};

/// The hand keeps its last pose.
struct NailAnimationData : ISceneAnimationData {
  const NVAnimationData* GetNextAnimData(const NVAnimationData&) override { return nullptr; }
};

/// Records that share a clip, and differ only in voice or wrapping, count as the same.
inline bool IsSameClip(const NVAnimationData& a, const NVAnimationData& b) { return a.AnimName == b.AnimName; }
const NVAnimationData* PickClip(const ClipPool& pool);

}  // namespace nuvo
