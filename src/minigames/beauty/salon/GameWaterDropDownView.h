#pragma once

#include <string>

#include "presentation/views/GameView.h"

namespace nuvo {

struct SetWaterActiveSignal;

/// A strand of hair that turns wet when its foam is rinsed off, and drips until the drier has dried it.
class GameWaterDropDownView : public GameView {
 public:
  int index = 0;
  /// Where drops start, in x from the strand's own place.
  Vec2 RangeX{-20, 20};
  /// The wet overlay, the strand's child "Image".
  Ref<Node> targetObj;
  std::string dropTemplate = "UIPrefabs/Salon/Water";

 private:
  void OnRegister() override;
  Routine ToStart();
  Routine GenerateWater();

  Inject<SetWaterActiveSignal> setWaterActiveSignal{this};
};

}  // namespace nuvo
