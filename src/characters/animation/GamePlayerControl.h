#pragma once

#include <vector>

#include "presentation/views/GameView.h"

namespace nuvo {

class GamePlayerControl : public GameView {
 public:
  /// Walks along a curve of local points, four to a piece, facing the way that it goes.
  void walk(std::vector<Vec3> path, float seconds);
};

}  // namespace nuvo
