/*
 * Takes a scene through Ready, Play and End. AddListeners hooks up the two load signals, Start
 * begins the timed event and calls PlayStart, and the request for the next scene brings PlayEnd,
 * which closes the event and gives up the back key.
 */
#include "game/flow/NVSceneBase.h"

#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/registry/GameData.h"
#include "presentation/widgets/NVButton.h"
#include "publishing/analytics/AnalyticsService.h"

namespace nuvo {

NUVO_COMPONENT(NVSceneBase, NextSceneID, ChangeScene);

void NVSceneBase::AddListeners() {
  loadFinishedSignal->ListenOnce(this, &NVSceneBase::OnLoadingFinished);
  loadLevelSignal->ListenOnce(this, &NVSceneBase::PlayEnd);
  PlayInit();
}

void NVSceneBase::Start() {
  GameView::Start();
  durationEvent_ = GameData::GetSceneName(gameData->currentSceneId) + "_duration_unlocked";
  NVFlurry::TimeStart(durationEvent_);
  PlayStart();
}

void NVSceneBase::PlayStart() {
  SubscribeToBackButtonEvent();
  for (const Ref<NVButton>& button : GetNode().GetAllInChildren<NVButton>()) {
    // The button's own handler runs first and may do away with the scene, so the Ref is tested
    // before the scene hears of the click. Buttons added below the scene later are not wired.
    button->onClick = [scene = Ref(this), earlier = button->onClick](NVButton& clicked) {
      if (earlier) earlier(clicked);
      if (scene) scene->OnButtonClick(clicked);
    };
  }
  // No change brought the first scene of a run.
  if (gameData->lastSceneId == GameSceneId::None) OnLoadingFinished();
}

void NVSceneBase::PlayEnd() {
  status_ = SceneStatus::End;
  SceneTimeEnd();
  UnSubscribeFromBackButtonEvent();
}

void NVSceneBase::SceneTimeEnd() { NVFlurry::TimeEnd(durationEvent_); }

void NVSceneBase::ChangeScene(GameSceneId scene) {
  if (scene == GameSceneId::None) return Service<Application>().Quit();
  loadLevelSignal->Dispatch(scene);
}

}  // namespace nuvo
