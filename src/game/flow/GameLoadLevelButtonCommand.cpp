/*
 * Carries one change of scene from request to arrival. Execute turns the request away or records
 * it and starts ChangeScene, which lets the old scene end, waits until nothing holds it, switches,
 * and reports the arrival. Meanwhile SceneTranstionFinished is false on the main controller, which
 * keeps further requests out. If loading fails, GoBackToMap asks for the map instead, and the
 * waiting routine ends with the map's arrival.
 */
#include "game/flow/GameLoadLevelButtonCommand.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "game/flow/GameMainController.h"
#include "game/flow/SceneCheck.h"
#include "game/registry/GameData.h"
#include "kernel/application/GameApplication.h"
#include "kernel/facade/ISceneManager.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

namespace {

using enum GameSceneId;

constexpr const char* kCoverTemplate = "UI Scene Transition";
constexpr float kCoverSeconds = 1;
constexpr std::array kScenesWorthRating{Dress,  Spa,  MakeUp, PhotoStudio, HairSalon,
                                        Clinic, Nail, School, Restaurant,  CoverShoot};

}  // namespace

void GameLoadLevelButtonCommand::Execute() {
  Log::Warning("Scene ID = {}", EnumName(*targetSceneId));
  if (!mainCtrl->SceneTranstionFinished) return;
  // A scene that never loads would leave the cover up, and refuse every later change.
  if (!SceneExists(*targetSceneId)) return Log::Error("There is no scene for {}", EnumName(*targetSceneId));

  // The routine goes on after this call returns, so the command retains itself here and lets go in
  // the last step of ChangeScene.
  Retain();
  delaySignal->Listen(this, [this](bool hold) { isHeld_ = hold; });
  // The ids move on first, because NoteSceneForRating reads the scene just left from lastSceneId.
  // Going from Spa to Map leaves Spa in lastSceneId and Map in currentSceneId.
  gameData->lastSceneId = std::exchange(gameData->currentSceneId, *targetSceneId);
  NoteSceneForRating();
  mainCtrl->Run(ChangeScene(GameData::GetSceneName(*targetSceneId)));
}

Routine GameLoadLevelButtonCommand::ChangeScene(std::string sceneName) {
  mainCtrl->SceneTranstionFinished = false;
  const Ref<Node> cover = Instantiate(kCoverTemplate);
  if (cover) cover->KeepAcrossScenes();
  mainCtrl->SceneEndSignl.Dispatch(*targetSceneId);

  // A handler of SceneEndSignl can raise DelaySceneEndSignal, so the flag is looked at only after
  // that dispatch.
  co_await Until([this] { return !mainCtrl->DelaySceneEndSignal; });
  soundManager->StopSoundLayer(SoundLayer::Main);
  co_await NextFrame();
  co_await Seconds(kCoverSeconds);
  co_await Until([this] { return !isHeld_; });

  ISceneManager& sceneManager = GameApplication::Instance()->GetSceneManager();
  // Both listeners are in place before SwitchScene, so neither outcome is missed, however soon it
  // comes.
  sceneManager.SceneLoaded().ListenOnce(this, [this](const std::string& name) {
    Log::Warning("New Scene Loaded! {}", name);
    isNewSceneLoaded_ = true;
  });
  Scenes::Failed().Listen(this,
                          [this](const std::string& name, const std::string& reason) { GoBackToMap(name, reason); });
  sceneManager.SwitchScene(sceneName);
  co_await Until([this] { return isNewSceneLoaded_; });
  if (cover) cover->Destroy();
  co_await NextFrame();

  Resources::UnloadUnused();
  AddPhoneMessage();
  co_await NextFrame();

  // The flag turns true only after the dispatch: while listeners run, Execute still sees a change
  // under way.
  finishedSignal->Dispatch();
  mainCtrl->SceneTranstionFinished = true;
  Release();
}

void GameLoadLevelButtonCommand::GoBackToMap(const std::string& sceneName, const std::string& reason) {
  Application& application = Service<Application>();
  // When the map itself has failed there is nothing to fall back to, and asking for it again could
  // go on without end.
  if (gameData->currentSceneId == Map)
    return application.QuitWithFailure(fmt::format("the map cannot be opened: {}", reason));
  application.ShowFault(fmt::format("{} cannot be opened, so the game goes back to the map: {}", sceneName, reason));
  gameData->lastSceneId = std::exchange(gameData->currentSceneId, Map);
  GameApplication::Instance()->GetSceneManager().SwitchScene(GameData::GetSceneName(Map));
}

void GameLoadLevelButtonCommand::NoteSceneForRating() {
  const GameSceneId left = gameData->lastSceneId;
  // Only a return to the map counts, and a scene enters once: Spa to Map adds Spa, a second such
  // visit adds nothing, and neither does Spa to Nail.
  if (*targetSceneId != Map || std::ranges::count(kScenesWorthRating, left) == 0) return;
  if (std::ranges::count(gameData->RateusSceneList, left) == 0) gameData->RateusSceneList.push_back(left);
}

void GameLoadLevelButtonCommand::AddPhoneMessage() {
  PhoneMsgType& message = gameData->CurMsg;
  // Read from currentSceneId, not from the target: after a fall back to the map no branch applies,
  // and the message stays as it was.
  const GameSceneId arrived = gameData->currentSceneId;
  if (arrived == Dress) message = PhoneMsgType::EndDress;
  if (arrived == Spa) message = PhoneMsgType::EndSpa;
  if (arrived == MakeUp) message = PhoneMsgType::EndMakeUp;
  if (arrived == School && message == PhoneMsgType::FirstPlayNextTwo) message = PhoneMsgType::None;
}

}  // namespace nuvo
