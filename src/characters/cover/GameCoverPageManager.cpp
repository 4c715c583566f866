/*
 * Runs the cover scene: builds the girl and the boy, poses them side by side and matches his clips
 * to hers. Start launches InitCharacter, a routine that waits for her clothes, then for his, and
 * only then calls Pose. After that the animation signal drives PlayBoyAnimation. PlayEnd, called
 * once by the main controller's end signal, stops the routine and undoes the setup: the girl is
 * kept and put back, the boy is removed.
 */
#include "characters/cover/GameCoverPageManager.h"

#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/GameMainController.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "publishing/age/NuvoGcGpgsService.h"
#include "publishing/moreapps/MoreAppsSignals.h"

namespace nuvo {
namespace {

/// Where the scene's "Stage" stands, whose camera frames the dolls: change both together.
constexpr Vec3 kStagePosition{-0.95f, -1.18f, -14.28f}, kStageRotation{2.7f, 12.58f, -1.33f};

void Place(Node& node, Vec3 position = Vec3(0), Vec3 degrees = Vec3(0)) {
  node.SetLocalPosition(position);
  node.SetLocalEuler(degrees);
}

void AddClips(Node& doll, const std::vector<std::shared_ptr<Clip>>& clips) {
  ClipPlayer& player = *doll.GetOrAdd<ClipPlayer>();
  // Each clip is filed under its own name, which is also what ReleaseGirl removes it by.
  for (const auto& clip : clips)
    if (clip) player.AddClip(clip, clip->name);
}

}  // namespace

NUVO_COMPONENT(GameCoverPageManager, fakeBg, characterClips, boyCharacterClips, spacing);

void GameCoverPageManager::OnRegister() {
  playModelAnimationSignal->Listen(this, &GameCoverPageManager::PlayBoyAnimation);
  // The layer is stopped first, so that the cover's music replaces what was playing there.
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  SubscribeToBackButtonEvent();

  pluginManager->StartCurSceneDurationFlurry(GameSceneId::CoverPage);
  pluginManager->SceneEntryFlurry(GameSceneId::CoverPage);
  pluginManager->LogEvent("Scene_Entry", "From_Other", "Cover");
  if (gameData->entryType == EntryFromType::Map)
    pluginManager->LogEvent("Scene_Entry", "From_Map_Click", "Cover_unlocked");

  if (dressController->mCharacterTrans) dressController->mCharacterTrans->SetActive(false);
  gameMainController->SceneEndSignl.ListenOnce(this, &GameCoverPageManager::PlayEnd);
}

void GameCoverPageManager::ReportAppClosed() {
  if (gameData->entryType == EntryFromType::Map)
    pluginManager->LogEvent("App_Closed", "From_Map_Click", "Cover_unlocked");
}

void GameCoverPageManager::Start() {
  GameView::Start();
  NuvoGcGpgsService::Instance().ShowAgeGatePopup();
  // Kept so that PlayEnd can stop a build that is still waiting for clothes.
  building_ = Run(InitCharacter());
}

Routine GameCoverPageManager::InitCharacter() {
  girl_ = dressController->CreateMainCharacter(true);
  // Read before Pose moves her to zero, because ReleaseGirl puts her back here.
  initPos_ = girl_->GetNode().LocalPosition();
  AddClips(girl_->GetNode(), characterClips);
  girlAnimation_ = girl_->GetNode().Add<NVCharacterAnimation>();
  // A hidden doll cannot finish changing, and the cover hides her anyway.
  girl_->GetNode().SetActive(true);
  // The wait also ends if the doll goes away, since her clothes would then never be ready.
  co_await Until([this] { return !girl_ || girl_->IsAllClothReady(); }, girl_->ClothesBound());
  co_await CreateBoyCharacter();
  Pose();
}

Routine GameCoverPageManager::CreateBoyCharacter() {
  boy_ = boyDressController->CreateMainCharacter(recordStateModel->boyType);
  Place(*boyDressController->mCharacterRootTrans);
  AddClips(boy_->GetNode(), boyCharacterClips);
  boy_->GetNode().Add<NVCharacterAnimation>();
  co_await Until([this] { return !boy_ || boy_->IsAllClothReady(); }, boy_->ClothesBound());
}

void GameCoverPageManager::Pose() {
  girlAnimation_->SetAnimationData(std::make_shared<CoverPageAnimationData>());
  girlAnimation_->PlayAnimation(gameData->CA_Cover_Stand, 0.1f);

  // The sideways step is turned with the stage, so both dolls stand on its own x axis. With a
  // spacing of 0.5 she is 0.5 to one side and he 0.5 to the other, 1 apart in all.
  const Vec3 aside = FromEuler(kStageRotation) * Vec3(spacing, 0, 0);
  Place(*dressController->mCharacterRootTrans, kStagePosition + aside, kStageRotation);
  Place(*boyDressController->mCharacterRootTrans, kStagePosition - aside, kStageRotation);
  Place(girl_->GetNode());
  // Goes last, so the dolls are uncovered only when they are dressed and in place.
  fakeBg->SetActive(false);
}

void GameCoverPageManager::PlayBoyAnimation(const NVAnimationData& girlClip) {
  const GameData& clips = *gameData;
  const std::pair<const NVAnimationData&, const NVAnimationData&> duets[] = {
      {clips.CA_Cover_Stand, clips.CA_Boy_Cover_Stand},
      {clips.CA_Cover_instep_01, clips.CA_Boy_Cover_instep_01},
      {clips.CA_Cover_instep_02, clips.CA_Boy_Cover_instep_02},
      {clips.CA_Cover_instep_03, clips.CA_Boy_Cover_instep_03},
  };
  // Compared by name, so a copy of a record matches too. A clip of hers without a pair leaves his
  // current one alone.
  for (const auto& [hers, his] : duets) {
    if (!boy_ || hers.AnimName != girlClip.AnimName) continue;
    ClipPlayer& player = *boy_->Get<ClipPlayer>();
    player.Stop();
    player.Play(his.AnimName);
  }
}

bool GameCoverPageManager::HandleBackButtonPress() {
  if (Application::kPlatform == RuntimePlatform::Android) {
    pluginManager->LogEvent("CoverPage", "Clicks", "Andriod_BackButton");
    Service<Application>().Quit();
  }
  // The press counts as handled on every platform, though only Android quits.
  return true;
}

void GameCoverPageManager::PlayEnd() {
  // Stopped first, or a build still under way could go on with dolls that the steps below release.
  // The scene can also end before either doll exists, hence the two checks.
  building_.Stop();
  playModelAnimationSignal->Unlisten(this);
  UnSubscribeFromBackButtonEvent();
  moreAppsSignal->Dispatch(false);
  pluginManager->EndCurSceneDurationFlurry(GameSceneId::CoverPage);
  if (girl_) ReleaseGirl();
  if (boy_) RemoveBoy();
}

void GameCoverPageManager::ReleaseGirl() {
  // The girl outlives the cover, so its clips, its placement and its animation component are all
  // taken off her.
  for (const auto& clip : characterClips)
    if (clip) girl_->Get<ClipPlayer>()->RemoveClip(clip->name);
  Place(*dressController->mCharacterRootTrans);
  Place(girl_->GetNode(), initPos_);
  if (girlAnimation_) girlAnimation_->DestroyComponent();
}

void GameCoverPageManager::RemoveBoy() {
  // Reads the name from the doll, so it comes before the destruction. Destroying the parent
  // removes the boy's holder as well.
  boyDressController->RemoveCharacterController(boy_->selfCharacterName);
  boy_->GetNode().Parent()->Destroy();
}

}  // namespace nuvo
