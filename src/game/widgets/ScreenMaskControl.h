#pragma once

#include "presentation/views/GameView.h"

namespace nuvo {

/// Puts up, and takes down, a node that catches every touch.
class ScreenMaskControl : public NVGameView {
 public:
  Ref<Node> m_ScreenMask;

  /// False puts the mask up.
  void SetTouchEnable(bool enable);
  bool IsMaskPresent() const;
};

}  // namespace nuvo
