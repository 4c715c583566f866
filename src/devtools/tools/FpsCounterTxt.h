#pragma once

#include "engine/scene/Component.h"

namespace nuvo {

/// Shows the mean frame rate, times the time scale, on the label beside it.
class FpsCounterTxt : public Component {
 public:
  /// Seconds between two readings.
  float fpsUpdateInterval = 0.5f;

  void Start() override { secondsLeft_ = fpsUpdateInterval; }
  void Update() override;

 private:
  float rateSum_ = 0, secondsLeft_ = 0;
  int frames_ = 0;
};

}  // namespace nuvo
