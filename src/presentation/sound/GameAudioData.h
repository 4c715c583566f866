#pragma once

#include <string>

#include "presentation/scenes/GameSceneId.h"
#include "presentation/sound/GameAudioType.h"

namespace nuvo {

/// The clip names of the numbered sounds and of the scenes' music; empty where there is none.
class GameAudioData {
 public:
  std::string GetAudioName(GameAudioType type) const;
  std::string GetBgName(GameSceneId scene) const;
};

}  // namespace nuvo
