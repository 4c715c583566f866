#pragma once

namespace nuvo {

/// The application-wide cover that keeps touches from the interface. The game's main controller is one.
class ITouchMask {
 public:
  virtual ~ITouchMask() = default;
  /// False puts the cover up.
  virtual void SetTouchEnable(bool enable) = 0;
};

}  // namespace nuvo
