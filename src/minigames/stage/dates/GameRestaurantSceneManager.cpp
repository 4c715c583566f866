/*
 * Seats the girl and a boy at a table and plays rounds of action and answer until the gift for
 * this scene is requested. Button names from the scene and from its popups arrive through one
 * signal: "Dialog" opens the action panel, an action runs PlayCharacterAnimation, which scores the
 * answer and brings the dialog button back, and the popup names lead onward or to a replay. The
 * girl's doll outlives the scene, so what InitCharacter changes on her is undone in OnUnRegister.
 */
#include "minigames/stage/dates/GameRestaurantSceneManager.h"

#include "characters/animation/DateChoosers.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Screen.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/flow/GameMainController.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "kernel/facade/IModalityManager.h"
#include "minigames/stage/dates/DateReaction.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/widgets/ButtonSignals.h"

namespace nuvo {
namespace {

constexpr GameSceneId kScene = GameSceneId::Restaurant;
constexpr float kFade = 0.1f;
constexpr int kCoins = 5, kPraise = 10, kBlame = -5;
const char* const kBoyItems[] = {"model_basic_001_boy_body_001", "model_basic_001_boy_head_001",
                                 "model_basic_001_boy_eye_001"};

}  // namespace

void GameRestaurantSceneManager::OnRegister() {
  isRegistered_ = true;
  // A second visit must start from an empty bar, or the gift would never come again.
  gameData->SetSceneValue(kScene, 0);
  nameButtonSignal->Listen(this, &GameRestaurantSceneManager::ProcessNameButtonClick);
  Run(InitCharacter());
  pluginManager->StartCurSceneDurationFlurry(kScene);
  requestGiftSignal->Listen(this, &GameRestaurantSceneManager::GameComplete);
}

Routine GameRestaurantSceneManager::InitCharacter() {
  // Without the girl the boy is not made either, and girlAnimation_ stays empty, which
  // PlayCharacterAnimation checks.
  girl_ = dressController->CreateMainCharacter(true);
  if (!girl_) co_return;
  Node& doll = *girl_->mCharacterTrans;
  // Read before the date clips play, because they move the doll to the table; OnUnRegister puts
  // her back here.
  initPos = doll.LocalPosition();
  initRotation_ = doll.LocalRotation();
  for (const auto& clip : characterClips) doll.GetOrAdd<ClipPlayer>()->AddClip(clip, clip->name);
  girlAnimation_ = doll.Add<NVCharacterAnimation>();
  // Kept as a member because DrawReaction later reads its answer tables. The boy gets a chooser of
  // his own, which is not kept here.
  AniData = std::make_shared<RestaurantAnimationData>();
  girlAnimation_->SetAnimationData(AniData);
  girlAnimation_->PlayAnimation(gameData->CA_Restaurant_Standy_01, kFade);
  CreateBoyCharacter();
  co_await girl_->WaitForClothes();
}

void GameRestaurantSceneManager::CreateBoyCharacter() {
  boy_ = dressController->CreateNewCharaterTrans(kBoyName);
  // Making a doll makes it the current one; the scenes after this one dress the girl.
  dressController->mCurCharacterController = dressController->mCharacterController;
  // Tested after the current doll was set back, so the girl is current again even when no boy
  // could be made.
  if (!boy_) return;
  boy_->selfCharacterName = kBoyName;
  for (const char* item : kBoyItems) boy_->RequestNewClothByDesign(item, false);
  // Over the bare doll, the clothes and hair of the boy whose table this is.
  for (const std::string& item : CharacterDefaults::GameBoyDesignDressInfos(gameData->mCurBoyRole))
    if (item.starts_with("dressup_boy_")) boy_->RequestNewClothByDesign(item, false);
  Node& doll = *boy_->mCharacterTrans;
  for (const auto& clip : boyCharacterClips) doll.GetOrAdd<ClipPlayer>()->AddClip(clip, clip->name);
  boyAnimation_ = doll.Add<NVCharacterAnimation>();
  boyAnimation_->SetAnimationData(std::make_shared<RestaurantAnimationData>());
  boyAnimation_->PlayAnimation(gameData->CA_Restaurant_Boy_Standby_01, kFade);
}

// Names are compared whole, and one that matches nothing has no effect.
void GameRestaurantSceneManager::ProcessNameButtonClick(const std::string& name) {
  const GameData& c = *gameData;
  // These point at the clips inside the game data itself, not at copies, since DrawReaction looks
  // the answer up by the clip's address.
  const std::pair<const char*, const NVAnimationData*> actions[] = {{"Hair", &c.CA_Restaurant_FilpHair},
                                                                    {"Kiss", &c.CA_Restaurant_AirKiss},
                                                                    {"Face", &c.CA_Restaurant_FunnyFace},
                                                                    {"Ogle", &c.CA_Restaurant_Wink},
                                                                    {"Smile", &c.CA_Restaurant_Smile}};
  if (name == "Dialog") {
    if (buttonPanel) buttonPanel->SetActive(true);
    if (DialogButton) DialogButton->SetActive(false);
    return;
  }
  for (const auto& [button, clip] : actions)
    if (name == button) return void(Run(PlayCharacterAnimation(clip)));

  if (name == "ViewVideoClose") return OpenPopup("UIPrefabs/Show/ShowFinalScoreUIPrefab");
  // With showTimes at 2 the way leads to the map; with any other count it leads to the photo
  // studio.
  if (name == "ShowFinalScoreNext")
    return loadLevelSignal->Dispatch(gameRecord->showTimes == 2 ? GameSceneId::Map : GameSceneId::PhotoStudio);
  if (name == "ShowFinalScoreReplay") {
    // The stored value, the text and the fill are separate, so a new round has to reset the three
    // of them together.
    gameData->SetSceneValue(kScene, 0);
    if (scoreText) scoreText->SetText("0/100");
    if (BarImage) BarImage->fillAmount = 0;
    return;
  }
  if (name == "ShowBackToMap" || name == "ShowFinalScoreClose") loadLevelSignal->Dispatch(GameSceneId::Map);
}

// Closes the panel, plays her clip, lets the boy answer and then sends the coins and points. The
// clip must outlive the waits, which it does as a member of the game data.
Routine GameRestaurantSceneManager::PlayCharacterAnimation(const NVAnimationData* clip) {
  if (buttonPanel) buttonPanel->SetActive(false);
  if (!girlAnimation_) co_return;
  girlAnimation_->PlayAnimation(*clip, kFade);
  // Drawn before any waiting, since an answer timed Together has to start along with her clip.
  const DateReaction reaction = DrawReaction(*AniData, gameData->mCurBoyRole, *clip, *gameData);
  if (reaction.drawn && reaction.timing == ReactionTiming::Together) {
    if (boyAnimation_) boyAnimation_->PlayAnimation(*reaction.clip, kFade);
    co_await girlAnimation_->UntilPlayed(*clip);
  } else if (reaction.drawn && reaction.timing == ReactionTiming::After) {
    co_await girlAnimation_->UntilPlayed(*clip);
    if (boyAnimation_) boyAnimation_->PlayAnimation(*reaction.clip, kFade);
  }
  // With either drawn timing this comes after her clip has ended, but it does not wait for the
  // boy's clip. If he does not answer, it follows at once. Any score but AddScore sends -5 instead
  // of 10.
  generateStarSignal->Dispatch(kCoins, reaction.score == ScoreType::AddScore ? kPraise : kBlame);
  if (DialogButton) DialogButton->SetActive(true);
}

void GameRestaurantSceneManager::GameComplete(GameSceneId scene) {
  // The signal carries a scene id, and a gift for another scene must not end this date.
  if (scene != kScene) return;
  // The picture is half the screen each way, so 1920 by 1080 gives 960 by 540. With no main camera
  // the popup still opens and the stored picture stays as it was.
  if (Camera* camera = Camera::Main())
    pluginManager->TempScreenCaptureTexture =
        GamePluginManager::TakeCameraScreenCapture(*camera, int(Screen::Width() * 0.5f), int(Screen::Height() * 0.5f));
  OpenPopup("UIPrefabs/Show/ShowViewVideoUIPrefab");
}

void GameRestaurantSceneManager::OpenPopup(const std::string& path) {
  modalityManager->Add(MakeModal(path, IModalMaskType::NonMasked), true, false);
}

void GameRestaurantSceneManager::OnUnRegister() {
  if (!isRegistered_) return;
  // Her doll goes on to other scenes, so she gets back her place and turn and loses the animation
  // component and clips lent to her here.
  if (girl_) {
    Node& doll = *girl_->mCharacterTrans;
    doll.SetLocalPosition(initPos);
    doll.SetLocalRotation(initRotation_);
    if (girlAnimation_) girlAnimation_->DestroyComponent();
    if (Ref<ClipPlayer> player = doll.Get<ClipPlayer>())
      for (const auto& clip : characterClips) player->RemoveClip(clip->name);
  }
  if (boy_)
    if (Ref<ClipPlayer> player = boy_->mCharacterTrans->Get<ClipPlayer>())
      for (const auto& clip : boyCharacterClips) player->RemoveClip(clip->name);
  // When the game shuts down, the owners may be gone first.
  if (!dressController || !pluginManager) return;
  // He is removed by his name, so that the owner forgets him, and the girl is the current doll again.
  dressController->RemoveCharacterController(kBoyName);
  dressController->mCurCharacterController = dressController->mCharacterController;
  pluginManager->EndCurSceneDurationFlurry(kScene);
}

NUVO_COMPONENT(GameRestaurantSceneManager, characterClips, boyCharacterClips, buttonPanel, DialogButton, scoreText,
               BarImage);

}  // namespace nuvo
