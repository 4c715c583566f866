/*
 * Passes clicks on to the plugin manager as analytics events, or notes in GameData how the next
 * scene is being entered. The first two views check what content has filled in, and log an error
 * instead of sending an incomplete event.
 */
#include "game/widgets/FlurryButtons.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"

namespace nuvo {

NUVO_COMPONENT(GameButtonFlurryView, eventName, parameterNams, parameterValues, needSceneId, SendFlurryData);
NUVO_COMPONENT(NormalButtonFlurry, flurryEvent, flurryKey, flurryValue, OnClick);
NUVO_COMPONENT(GameBubbleClickFlurryView);
NUVO_COMPONENT(GameNextButtonFlurryView);
NUVO_COMPONENT(MoreAppFlurry, OnClick);

void GameButtonFlurryView::SendFlurryData() {
  // Names and values are paired by position, so unequal counts send nothing. Two empty lists pass.
  if (parameterNams.size() != parameterValues.size()) return Log::Error("{} Flurry Parameter Count Error !", Name());
  pluginManager->CommonButtonClickRecord(eventName, parameterNams, parameterValues, needSceneId);
}

void NormalButtonFlurry::OnClick() {
  if (flurryEvent.empty()) return Log::Error("flurryEvent is empty");
  if (flurryKey.empty()) return Log::Error("flurryKey is empty");
  if (flurryValue.empty()) return Log::Error("flurryValue is empty");
  pluginMgr->LogEvent(flurryEvent, flurryKey, flurryValue);
}

void GameBubbleClickFlurryView::OnPointerClick(const PointerEvent&) {
  // Set before the click, so that whatever the button is bound to already finds the entry type.
  gameData->entryType = EntryFromType::Bubble;
  if (const Ref<Button> button = Get<Button>()) button->Click();
}

void GameNextButtonFlurryView::OnPointerClick(const PointerEvent&) {
  gameData->entryType = EntryFromType::Done;
  // In the tutorial the entry type is still set, but sceneEntryType and the count stay untouched.
  if (recordStateModel->IsInTutorial()) return;
  gameData->sceneEntryType = 2;
  recordStateModel->CountClickNextTimes += 1;
}

}  // namespace nuvo
