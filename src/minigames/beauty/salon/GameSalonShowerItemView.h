#pragma once

#include <vector>

#include "minigames/beauty/salon/SalonHeadToolView.h"

namespace nuvo {

class ClipPlayer;
struct SetWaterActiveSignal;

/// The shower head: it rinses every settled foam piece near it, and each rinsed piece wets its strand. The station
/// is done when all the foam is gone.
class GameSalonShowerItemView : public SalonHeadToolView {
 public:
  /// The foam layer, filled by the shampoo before this station is first shown.
  Ref<Node> FoamParent;

  int RinsedCount() const { return count_; }

 private:
  void OnRegister() override;
  void Work(Vec3 at, float seconds) override;

  Inject<SetWaterActiveSignal> setWaterActiveSignal{this};
  std::vector<Ref<ClipPlayer>> foamsAnim_;
  int count_ = 0;
};

/// The drier: the wet overlay of every strand under it fades, and the station is done when six strands are dry.
class GameSalonDrierItemView : public SalonHeadToolView {
 public:
  int maxCount = 6;
  /// Alpha a second.
  float speed = 2.6f;

 private:
  void Work(Vec3 at, float seconds) override;

  int count_ = 0;
};

}  // namespace nuvo
