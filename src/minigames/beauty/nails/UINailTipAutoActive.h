#pragma once

#include "engine/scene/Component.h"

namespace nuvo {

/// A hint hand that glides from the pointer to its goal again and again, while another object blinks.
class UINailTipAutoActive : public Component {
 public:
  /// Seconds between blinks, and before the first.
  float timeDuration = 1, delayTime = 0;
  Ref<Node> targetHand;
  /// Its local position is the hand's goal.
  Ref<Node> targetHandEndObj;
  Ref<Node> targetAnimObj;

  /// True stops the hand and leaves the blinking object shown; false starts both again.
  void ShowEffect(bool show);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Routine Loop();

  double timeRecord = 0;
  bool stopEffect = false;
  Vec3 mHandStartPos{0}, mHandEndPos{0};
  RoutineHandle loop_;
};

}  // namespace nuvo
