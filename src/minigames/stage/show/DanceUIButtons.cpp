/*
 * Category and item buttons of the show's panels, kept in step through two signals of the shared
 * GameData. A press does not mark the button directly: it dispatches a step and a name, and the
 * listening buttons of that step then mark themselves if the name is theirs and unmark themselves
 * if not. Items with recordSelect also mirror their state into listDesignStageData, and read it
 * back when they register.
 */
#include "minigames/stage/show/DanceUIButtons.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/ButtonSignals.h"

namespace nuvo {

NUVO_COMPONENT(DanceUICategoryView, selfName, targetDanceStep, selectSprite, selectIconSprite, targetIconImage);
NUVO_COMPONENT(DanceUIItemView, selfName, selfButtonName, targetDanceStep, selectEffectObj, enableUnSelect,
               workUnderSelect, recordSelect, useScale, selfDancevenuName, toScale, recordScale, isDesignStage);

void DanceUICategoryView::OnRegister() {
  if (const Ref<Image> image = Get<Image>()) recordSprite_ = image->sprite;
  if (targetIconImage) recordIconSprite_ = targetIconImage->sprite;
  gameData->curDanceCategorySelectSignal.Listen(this, &DanceUICategoryView::OnCategorySelected);
}

void DanceUICategoryView::OnPointerClick(const PointerEvent&) {
  soundManager->PlaySound(CustomSoundMapping::Map().CategoryButtonClick, SoundLayer::Main, false);
  if (!isSelect) gameData->curDanceCategorySelectSignal.Dispatch(targetDanceStep, selfName);
}

void DanceUICategoryView::OnCategorySelected(DanceStep step, const std::string& name) {
  // An empty name is ignored rather than taken as a wish to clear the selection.
  if (step != targetDanceStep || name.empty()) return;
  isSelect = name == selfName;
  // A category without a selected sprite keeps the one recorded at registration, so a missing
  // picture leaves the button visible.
  if (const Ref<Image> image = Get<Image>()) image->sprite = isSelect && selectSprite ? selectSprite : recordSprite_;
  if (targetIconImage) targetIconImage->sprite = isSelect && selectIconSprite ? selectIconSprite : recordIconSprite_;
  if (isSelect && step == DanceStep::PlayDance) gameData->IsTeachStep = false;
}

void DanceUIItemView::OnRegister() {
  gameData->curDanceItemSelectSignal.Listen(this, &DanceUIItemView::OnItemSelected);
  if (recordSelect) isSelect = std::ranges::count(gameData->listDesignStageData, selfName) > 0;
  ShowSelected();
}

void DanceUIItemView::ShowSelected() {
  if (selectEffectObj) selectEffectObj->SetActive(isSelect);
}

void DanceUIItemView::OnPointerDown(const PointerEvent&) {
  if (useScale) GetNode().SetLocalScale(toScale);
}

void DanceUIItemView::OnPointerUp(const PointerEvent&) {
  if (useScale) GetNode().SetLocalScale(recordScale);
}

void DanceUIItemView::OnPointerClick(const PointerEvent&) {
  const auto& sounds = CustomSoundMapping::Map();
  soundManager->PlaySound(isDesignStage ? sounds.ShowDesignStage : sounds.CategoryItemButtonClick, SoundLayer::Main,
                          false);
  if (recordStateModel->IsInTutorial()) pluginManager->LogEvent("First_Time_Flow_Dance_Venu_Choose");
  pluginManager->LogEvent("Dance_Venu_Choose", "venu", selfDancevenuName);
  nameButtonSignal->Dispatch(selfButtonName);

  // Without workUnderSelect, a press on the chosen item either takes it back or, if enableUnSelect
  // is off too, dispatches no selection.
  if (!isSelect || workUnderSelect) {
    if (recordStateModel->IsFirstClickStage) recordStateModel->IsFirstClickStage = false;
    gameData->curDanceItemSelectSignal.Dispatch(targetDanceStep, selfName);
    if (targetDanceStep == DanceStep::PlayDance) {
      gameData->IsTeachStep = false;
      recordStateModel->IsFirstPlayDance = false;
    }
  } else if (enableUnSelect) {
    // The suffix makes a name that differs from this item's own: "Lamp" sends "LampunSelect", so
    // OnItemSelected unmarks it. An empty name would not do, since that handler ignores it.
    gameData->curDanceItemSelectSignal.Dispatch(targetDanceStep, selfName + "unSelect");
  }
}

void DanceUIItemView::OnItemSelected(DanceStep step, const std::string& name) {
  if (step != targetDanceStep || name.empty()) return;
  isSelect = name == selfName;
  ShowSelected();
  if (!recordSelect) return;
  auto& chosen = gameData->listDesignStageData;
  // Choosing another item of the same step also lands here, so the old name leaves the list as the
  // new one enters. The count below keeps a repeated choice from adding a name twice.
  if (!isSelect) {
    if (const auto found = std::ranges::find(chosen, selfName); found != chosen.end()) chosen.erase(found);
  } else if (!std::ranges::count(chosen, selfName)) {
    chosen.push_back(selfName);
  }
}

}  // namespace nuvo
