/*
 * Two small views do their work on being enabled: one keeps a button off while its grey cover
 * empties, the other gives a talk bubble a random picture, and its SetStates hides the bubble's
 * node.
 */
#include "minigames/stage/dates/SchoolDateButtons.h"

#include "engine/core/Random.h"
#include "engine/motion/Tween.h"
#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "presentation/widgets/NuvoNameButtonView.h"

namespace nuvo {

void GameSchoolAnimationButtonTimeView::OnEnable() {
  if (!grayImg) return;
  Ref<NuvoNameButtonView> button = buttonImg ? buttonImg->GetNode().Get<NuvoNameButtonView>() : nullptr;
  if (button) button->enableButton = false;
  Ref<Image> gray = grayImg;
  // Runs from full to empty over coolDownSeconds. The callbacks hold their own references and test
  // them, so they don't depend on this view's fields.
  ValueTo(Ref<Node>(&GetNode()), 1, 0, coolDownSeconds, [gray](float fill) {
    if (gray) gray->fillAmount = fill;
  }).OnComplete([gray, button] {
    if (button) button->enableButton = true;
    if (!gray) return;
    gray->fillAmount = 1;
    if (Ref<Node> cover = gray->GetNode().Parent()) cover->SetActive(false);
  });
}

void GameSchoolTalkBubbleView::OnEnable() {
  if (!randomImage || BubbleSprites.empty()) return;
  // The empty list was turned away above, so there is an index to draw.
  randomImage->sprite = BubbleSprites[Random::Range(0, int(BubbleSprites.size()), Random::Stream::Looks)];
  randomImage->SetNativeSize();
}

void GameSchoolTalkBubbleView::SetStates() { GetNode().SetActive(false); }

NUVO_COMPONENT(GameSchoolAnimationButtonTimeView, grayImg, buttonImg, coolDownSeconds);
NUVO_COMPONENT(GameSchoolTalkBubbleView, BubbleSprites, randomImage, SetStates);

}  // namespace nuvo
