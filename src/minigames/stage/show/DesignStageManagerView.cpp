/*
 * Shows the stage designer's panel during its step and hides it in the others. Three signals drive
 * it: the step places the panel and the home button, a chosen category swaps the strip of items,
 * and the finished design pops the next button.
 */
#include "minigames/stage/show/DesignStageManagerView.h"

#include "engine/motion/Tween.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "game/registry/GameData.h"
#include "minigames/stage/show/ShowSignals.h"

namespace nuvo {

NUVO_COMPONENT(DesignStageManagerView, targetUIParent, chooseBg, showPos, hidePos, targetHomeButton, targetNextButton,
               particleEffect);

void DesignStageManagerView::OnRegister() {
  if (!targetUIParent) targetUIParent = GetNode();
  processDanceStepSignal->Listen(this, &DesignStageManagerView::OnStep);
  gameData->curDanceCategorySelectSignal.Listen(this, &DesignStageManagerView::OnCategorySelected);
  gameData->checkDesignStageOverSignal.Listen(this, &DesignStageManagerView::PopNextButton);
  // Also done by OnStep below, which relies on targetUIParent having been set above.
  targetUIParent->SetLocalPosition(hidePos);
  OnStep(DanceStep::None);
}

void DesignStageManagerView::OnStep(DanceStep step) {
  isSelfStep = step == DanceStep::DesignStage;
  targetUIParent->SetLocalPosition(isSelfStep ? showPos : hidePos);
  if (chooseBg) chooseBg->SetActive(isSelfStep);
  if (!targetHomeButton) return;
  using enum DanceStep;
  const bool hidden = step == Start || step == DesignDance || step == PlayDance;
  Vec3 position = targetHomeButton->LocalPosition();
  // Only x changes: 60 in view, -60 for the three steps that hide the button.
  position.x = hidden ? -60 : 60;
  targetHomeButton->SetLocalPosition(position);
}

void DesignStageManagerView::OnCategorySelected(DanceStep step, const std::string& path) {
  if (step == DanceStep::DesignStage && !path.empty()) Run(strip_.Swap(GetNode(), path, -200));
}

void DesignStageManagerView::PopNextButton() {
  if (!targetNextButton) return;
  targetNextButton->SetLocalScale(Vec3(0));
  if (particleEffect)
    if (const Ref<Node> burst = particleEffect->Instantiate(targetNextButton->Parent().Get())) {
      burst->layer = targetNextButton->layer;
      burst->SetPosition(targetNextButton->Position());
      burst->SetLocalScale(Vec3(1));
    }
  // A pulse left from an earlier call has no end of its own and would fight the new pop over the
  // scale.
  CancelTweens(targetNextButton.Get());
  const Ref<Node> button = targetNextButton;
  // Pops from nothing to 0.9, then swings between 0.9 and 1.
  ScaleTo(button, Vec3(0.9f), 1, Ease::OutElastic).OnComplete([button] {
    if (button) ScaleTo(button, Vec3(1), 1).From(Vec3(0.9f)).PingPong();
  });
}

}  // namespace nuvo
