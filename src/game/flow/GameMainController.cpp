/*
 * Holds the state that scenes share and answers their common questions. The instance and the scene
 * status live in a service of their own, so the static methods work without a controller at hand.
 * OnRegister copies the recorded roles into the game data and opens the way for scene changes; the
 * rest passes touches, popups and waiting on to the mask, the modality manager and the
 * application.
 */
#include "game/flow/GameMainController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Service.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Pointers.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/widgets/ScreenMaskControl.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/widgets/tools/NVTool.h"
#include "util/LogText.h"

namespace nuvo {

namespace {

struct MainControllerStatics {
  Ref<GameMainController> instance;
  SceneStatus sceneStatus = SceneStatus::Play;
};

}  // namespace

NUVO_COMPONENT(GameMainController, m_ScreenMask, m_TouchGestures);

Ref<GameMainController> GameMainController::Instance() { return Service<MainControllerStatics>().instance; }

Ref<Camera> GameMainController::UICamera() { return NVTool::UICamera(); }

SceneStatus GameMainController::SceneStaus() { return Service<MainControllerStatics>().sceneStatus; }

// The status is stored even before Start has set the instance; in that case no signal goes out,
// and a later listener has to read SceneStaus.
void GameMainController::SetSceneStaus(SceneStatus status) {
  Service<MainControllerStatics>().sceneStatus = status;
  if (Instance()) Instance()->statusChangedSignal->Dispatch(status);
}

void GameMainController::Start() {
  GameView::Start();
  Service<MainControllerStatics>().instance = this;
}

void GameMainController::OnRegister() {
  gameData->AppIsNewInstalled = gameRecord->AppIsNewInstalled();
  Log::Warning("Is App New Installed ? {} Current Version : {}", LogText(gameData->AppIsNewInstalled),
               gameRecord->AppVersion());

  // None means that nothing was recorded, and the role already in the game data then stays.
  const GameBoyCharaterTypes boy = gameRecord->GetBoyCharacterRecordData().GetRecordBoyCharacterType();
  if (boy != GameBoyCharaterTypes::None) gameData->mCurBoyRole = boy;
  const GameCharacterTypes girl = gameRecord->GetCharacterRecordData().GetRecordCharacterType();
  if (girl != GameCharacterTypes::None) gameData->mCurRole = girl;

  AllowUiTouch = true;
  // The flag starts as false, and GameLoadLevelButtonCommand refuses every request until it is
  // true.
  SceneTranstionFinished = true;
}

Routine GameMainController::UntilSceneChanged() {
  // The old scene's end and the new one's start may each wait for downloads, and then comes the load.
  constexpr float kSeconds = 2 * kDownloadBoundSeconds + kLoadBoundSeconds;
  co_await Until([this] { return SceneTranstionFinished; }, {"the change of scene", kSeconds, Bound::Clock::Real});
}

bool GameMainController::IsCanvasTouched() const { return Pointers::IsOverInterface(); }

void GameMainController::SetTouchEnable(bool enable) { m_ScreenMask->SetTouchEnable(enable); }

bool GameMainController::GetTouchEnable() const { return !m_ScreenMask->IsMaskPresent(); }

void GameMainController::SetFingerEnable(bool enable) { m_TouchGestures->SetEnabled(enable); }

void GameMainController::ShowPopup(const std::string& templatePath) {
  Log::Info("name : {}   IsModalPresent :{}", templatePath, LogText(isPopupShowing()));
  modalityManager->Add(MakeModal(templatePath), true, false);
}

bool GameMainController::isPopupShowing() const { return modalityManager->IsModalPresent(); }

// Starts are not counted. The first text stays through later starts, and a single stop ends the
// indicator. What marks it as showing is that the optional is set, not what the text says.
void GameMainController::StartActivityIndicator(std::string text) {
  if (indicatorText_) return;
  indicatorText_ = std::move(text);
  Service<Application>().showsBusyIndicator = true;
}

void GameMainController::StopActivityIndicator() {
  if (!indicatorText_) return;
  indicatorText_.reset();
  Service<Application>().showsBusyIndicator = false;
}

void GameMainController::ShowShieldMask(bool enable) {
  if (enable) {
    // Enabling twice keeps the one mask, so one disabling is enough to remove it.
    if (!shieldMask_) shieldMask_ = Instantiate("UIPrefabs/Shield_Mask", GetNode().FindChild("../DialogCanvas"));
    StartActivityIndicator("");
  } else {
    if (shieldMask_) shieldMask_->Destroy();
    shieldMask_ = nullptr;
    StopActivityIndicator();
  }
}

// Two ways lead to a yes: at least three showTimes with the Restaurant among the played scenes, or
// a list that has reached the limit. With showTimes at 2, only the length of the list counts,
// Restaurant or not.
bool GameMainController::canShowRateus() const {
  constexpr int kShowTimesOfARegular = 3;
  const std::vector<GameSceneId>& played = gameData->RateusSceneList;
  if (gameRecord->showTimes >= kShowTimesOfARegular && std::ranges::count(played, GameSceneId::Restaurant) > 0)
    return true;
  return std::ssize(played) >= GameData::rateusSceneNumberLimit;
}

// Set and compared by the same local clock; a time from another clock would shift the result by
// the difference between the two.
TimeSpan GameMainController::dailyRemaining() const { return *gameRecord->nextDailyTime - LocalNow(); }

void GameMainController::SetNextDailyTime() {
  // giftTime is in hours: 2 would give 7200 seconds. The invitation flag is cleared with it, so
  // the new period starts as not yet shown.
  gameRecord->nextDailyTime = LocalNow() + FromSeconds(GameData::giftTime * 3600);
  gameRecord->dailyInvitationShowed = false;
}

}  // namespace nuvo
