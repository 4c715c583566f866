/*
 * Turns a back key press into the event and the click that a tap would give, as far as the two
 * flags allow.
 */
#include "game/widgets/GameBackButtonHandleView.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/widgets/FlurryButtons.h"

namespace nuvo {

NUVO_COMPONENT(GameBackButtonHandleView, handleFlurryEvent, handleClickEvent);

bool GameBackButtonHandleView::HandleBackButtonPress() {
  const Ref<GameButtonFlurryView> flurry = handleFlurryEvent ? Get<GameButtonFlurryView>() : nullptr;
  if (flurry) flurry->SendFlurryData();

  const Ref<Button> button = Get<Button>();
  const bool clicks = handleClickEvent && button && !button->onClick.empty();
  if (clicks) button->Click();
  // True if either was done; a Button with nothing bound doesn't count.
  return clicks || flurry;
}

}  // namespace nuvo
