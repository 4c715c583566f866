/*
 * Ties the show's replay to the rest of the game by signals: the end of the gift's gold movement
 * becomes a ShowReplayPopup step, and a button click becomes a named request followed by its bound
 * calls.
 */
#include "minigames/stage/show/ShowReplayViews.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/stage/show/ShowSignals.h"
#include "presentation/widgets/ButtonSignals.h"

namespace nuvo {

NUVO_COMPONENT(ShowControlReplayView);
NUVO_COMPONENT(ShowReplayButtonView, toScale, onClick);

void ShowControlReplayView::OnRegister() {
  giftGoldMoveFinishSignal->Listen(this, [this] { processDanceStepSignal->Dispatch(DanceStep::ShowReplayPopup); });
}

void ShowReplayButtonView::OnPointerClick(const PointerEvent&) {
  nameButtonSignal->Dispatch("ShowFinalScoreReplay");
  for (const BoundCall& call : onClick) call();
}

}  // namespace nuvo
