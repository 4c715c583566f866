/*
 * Turns taps, the back key and bound calls into requests for a scene. SceneButtonView decides
 * whether a press counts and plays the sound, then leaves the request to RequestScene in its
 * subclasses. The plain button dispatches the load signal, while the map button only announces the
 * chosen scene.
 */
#include "game/widgets/LoadLevelButtons.h"

#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneCheck.h"
#include "game/flow/SceneSignals.h"
#include "game/registry/GameData.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

// Any other name, "Common" included, gives the common click.
const SoundList& ClickSound(std::string_view audioType) {
  const CustomSoundMapping& sounds = CustomSoundMapping::Map();
  if (audioType == "BuildingButtonClick") return sounds.BuildingButtonClick;
  return audioType == "BubbleClick" ? sounds.BubbleClick : sounds.CommonButtonClick;
}

}  // namespace

NUVO_COMPONENT(SceneButtonView, targetSceneId, handleBackButton, handleButtonClick, AudioType, type);
NUVO_COMPONENT(GameLoadLevelButtonView);
NUVO_COMPONENT(GameLoadLevelMapButtonView);
NUVO_COMPONENT(GameLoadSceneButton, m_SceneID, EnableBackService);
NUVO_COMPONENT(GameLoadLevelModelView, bulidSceneId, LoadLevel);

void SceneButtonView::CheckContent() const { RequireScene(targetSceneId); }

void SceneButtonView::OnRegister() {
  forbidTouchSignal->Listen(this, [this](ButtonLayerType layers) {
    // Forbidding All (6) refuses a UI button, as 6 & 2 is 2, its own value; a button of type None
    // (1) gives 0 and still takes taps. Once refused, a button stays so until None is sent,
    // because the previous answer is passed in.
    allowTouch = ForbidButtonUITouchSignal::Allows(layers, type, allowTouch);
  });
  if (handleBackButton) backButtonService->AddListener(this);
}

// Without a main controller there is no scene change to wait for, so allowTouch alone decides.
bool SceneButtonView::TakesTouch() const { return allowTouch && (!mainCtrl || mainCtrl->SceneTranstionFinished); }

void SceneButtonView::OnPointerClick(const PointerEvent&) {
  // The press must have been taken and touch must still be allowed at the click, as either may
  // change in between.
  if (!handleButtonClick || !TookPress() || !TakesTouch()) return;
  soundManager->PlaySound(ClickSound(AudioType), SoundLayer::Main, false);
  RequestScene(true);
}

bool SceneButtonView::HandleBackButtonPress() {
  // The flag is asked again because it may have been turned off since registration.
  if (handleBackButton && allowTouch) {
    soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
    RequestScene(false);
  }
  return true;
}

void GameLoadLevelButtonView::RequestScene(bool) { loadLevelSignal->Dispatch(targetSceneId); }

void GameLoadLevelMapButtonView::RequestScene(bool tapped) {
  // Only a tap marks the entry as coming from the map; the back key leaves entryType as it was.
  if (tapped) gameData->entryType = EntryFromType::Map;
  sendIdSignal->Dispatch(targetSceneId);
}

void GameLoadSceneButton::AddListeners() {
  if (EnableBackService) backButtonService->AddListener(this);
}

void GameLoadSceneButton::OnButtonClick() {
  NVButton::OnButtonClick();
  loadLevelSignal->Dispatch(m_SceneID);
}

// Goes straight to the signal, so NVButton's own click handling doesn't run for the back key.
bool GameLoadSceneButton::HandleBackButtonPress() {
  loadLevelSignal->Dispatch(m_SceneID);
  return true;
}

void GameLoadLevelModelView::LoadLevel() {
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  loadLevelSignal->Dispatch(bulidSceneId);
}

}  // namespace nuvo
