#pragma once

#include <vector>

#include "engine/scene/BoundCall.h"
#include "engine/ui/PointerEvents.h"
#include "presentation/views/GameView.h"

namespace nuvo {

struct GameCommonNameButtonSignal;
struct GiftGoldMoveFinishSignal;
struct ProcessDanceStepSignal;

/// Opens the final score popup once the show's gift has finished.
class ShowControlReplayView : public GameView {
 private:
  void OnRegister() override;

  Inject<GiftGoldMoveFinishSignal> giftGoldMoveFinishSignal{this};
  Inject<ProcessDanceStepSignal> processDanceStepSignal{this};
};

/// The final score popup's "dance again": asks for the move designer, then makes its node's button calls.
class ShowReplayButtonView : public GameView, public PressHandler, public ClickHandler {
 public:
  Vec3 toScale{1.1f};
  /// Made after the request, as the popup wants.
  std::vector<BoundCall> onClick;

  void OnPointerDown(const PointerEvent&) override { GetNode().SetLocalScale(toScale); }
  void OnPointerUp(const PointerEvent&) override { GetNode().SetLocalScale(recordScale_); }
  void OnPointerClick(const PointerEvent&) override;

 private:
  void OnRegister() override { recordScale_ = GetNode().LocalScale(); }

  Vec3 recordScale_{1};
  Inject<GameCommonNameButtonSignal> nameButtonSignal{this};
};

}  // namespace nuvo
