/*
 * Averages the rates of single frames over an interval, then shows the mean and starts afresh.
 */
#include "devtools/tools/FpsCounterTxt.h"

#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Label.h"

namespace nuvo {

NUVO_COMPONENT(FpsCounterTxt, fpsUpdateInterval);

void FpsCounterTxt::Update() {
  const float seconds = Time::UnscaledDelta();
  if (seconds <= 0) return;
  secondsLeft_ -= seconds;
  // At scale 1, a frame of 0.02 s adds 50.
  rateSum_ += Time::Scale() / seconds;
  ++frames_;
  if (secondsLeft_ > 0) return;
  Get<Label>()->SetText(fmt::format("{:.2f} FPS", rateSum_ / float(frames_)));
  secondsLeft_ = fpsUpdateInterval;
  rateSum_ = 0;
  frames_ = 0;
}

}  // namespace nuvo
