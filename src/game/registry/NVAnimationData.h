#pragma once

#include <string>

#include "engine/motion/Clip.h"
#include "presentation/sound/GameAudioType.h"

namespace nuvo {

/// A clip of a doll, with the voice that goes with it.
struct NVAnimationData {
  std::string AnimName;
  GameAudioType AudioType = GameAudioType::None;
  WrapMode mWrapMode = WrapMode::Once;

  bool operator==(const NVAnimationData&) const = default;
};

/// Keeps a doll moving between a scene's own requests.
class ISceneAnimationData {
 public:
  virtual ~ISceneAnimationData() = default;
  /// The clip to follow `current`; null leaves the doll as it is.
  virtual const NVAnimationData* GetNextAnimData(const NVAnimationData& current) = 0;
};

}  // namespace nuvo
