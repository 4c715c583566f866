/*
 * Replays a performance on a temporary stage and gives the scene back afterwards. A play signal
 * leads to StartReplay, which builds the stage and runs PlayRecord; that routine goes through
 * curtain, dance, kiss and closing, with PlayEffects and PlayCamera running beside it. Both a
 * user's stop and the natural end go through the "VideoBack" button name to RequestStop and
 * StopReplay. The owns_ flag marks the view that holds the replay, and UndoReplayState uses it to
 * restore the shared game state just once.
 */
#include "minigames/stage/show/ShowRecordVideoManagerView.h"

#include <algorithm>

#include "characters/animation/GamePlayerShadowController.h"
#include "characters/animation/IdleChoosers.h"
#include "characters/assets/ItemAssetSignals.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "data/items/ItemConfigModel.h"
#include "data/items/ItemConfigModelExtension.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "minigames/stage/show/ShowStage.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/ButtonSignals.h"

namespace nuvo {
namespace {

constexpr float kFade = 0.1f;
// Length of one tick of the effect clock: an effect with timeIndex 25 is due 2.5 seconds of game
// time after PlayEffects starts.
constexpr double kTickSeconds = 0.1;
const Vec3 kStagePlace{25, 0, 0}, kShadowOffset{0, 0.03f, 0};

std::string Lower(std::string text) {
  // The parameter is unsigned because std::tolower is undefined for negative values, which a plain
  // char can hold.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

// Gives an empty reference when there is no template, so callers test the result before using it.
Ref<Node> Copy(const std::string& path, Node& parent) {
  const std::shared_ptr<Template> made = Template::LoadResource(path);
  return made ? made->Instantiate(&parent) : Ref<Node>();
}

// Accepts an empty root, as the boy or girl may be absent, and changes the first shadow controller
// found below it.
void SetShadow(const Ref<Node>& root) {
  if (const Ref<GamePlayerShadowController> shadow =
          root ? root->GetInChildren<GamePlayerShadowController>(Inactive::Include) : nullptr)
    shadow->offsetPos = kShadowOffset;
}

}  // namespace

NUVO_COMPONENT(ShowRecordVideoManagerView, isCurVideo, hideTargetParent, transitionParent, showTargetParent, grayBg,
               characterClips, boyCharacterClips, screen);

void ShowRecordVideoManagerView::OnRegister() {
  gameData->playRecordVideoSignal.Listen(this, [this](const std::string& name, bool) { StartReplay(name); });
  nameButtonSignal->Listen(this, &ShowRecordVideoManagerView::OnNameButton);
  // Collects the answers to the makeup requests sent by BuildStage. With recordData empty, before
  // a replay or after its stop, answers are ignored.
  resultMaterialSignal->Listen(this, [this](std::shared_ptr<NuvoAssetData> item) {
    if (recordData) makeupDataList.push_back(std::move(item));
  });
  backButtonService->AddListener(this);
  LogVisit("Scene_Entry");
  // Both parents stay hidden by zero scale until a replay: StartReplay shows the transition, and
  // PlayRecord swaps it for the show.
  if (showTargetParent) showTargetParent->SetLocalScale(Vec3(0));
  if (transitionParent) transitionParent->SetLocalScale(Vec3(0));
  SetShowDanceMoves(*gameData);
}

// Counts visits to the saved list alone, and just those that came from the phone or the map; other
// entries log nothing.
void ShowRecordVideoManagerView::LogVisit(const std::string& event) {
  if (isCurVideo || !gameData || !pluginManager) return;
  const EntryFromType entry = gameData->entryType;
  if (entry == EntryFromType::Phone) pluginManager->LogEvent(event, "From_Phone_Click", "show video");
  if (entry == EntryFromType::Map) pluginManager->LogEvent(event, "From_Map_Click", "show video");
}

void ShowRecordVideoManagerView::OnUnRegister() {
  // When the game shuts down, the app-wide owners may be gone first.
  if (!gameData || !soundManager || !dressController || !boyDressController) return;
  // Does nothing unless a replay is still running here. After a completed StopReplay the
  // characters and animations below are empty references too, so their steps are skipped.
  UndoReplayState();
  if (environmentParent) environmentParent->Destroy();
  if (couple_.girlAnimation) couple_.girlAnimation->DestroyComponent();
  if (couple_.boyAnimation) couple_.boyAnimation->DestroyComponent();
  if (girl_) dressController->RemoveCharacterController(kGirlName);
  if (boy_) boyDressController->RemoveCharacterController(kBoyName);
  for (const auto& item : makeupDataList) item->CleanAll();
  // The show's own manager keeps its lists; elsewhere they go with this view.
  if (!isCurVideo) {
    gameData->danceAnimationList = {};
    gameData->boyDanceAnimationList = {};
  }
  Resources::UnloadUnused();
}

// During a replay the key is always taken: it toggles the pause while the show is visible, and has
// no effect while the stage is still being prepared or after the show has ended.
bool ShowRecordVideoManagerView::HandleBackButtonPress() {
  if (!owns_) {
    // In the show the scene has its own use for the key; the saved list closes
    // on it.
    if (isCurVideo) return false;
    handleNameButtonSignal->Dispatch("VideoExit");
    return true;
  }
  if (isPlayingVideo) handleNameButtonSignal->Dispatch("VideoPause");
  return true;
}

// ---- Starting

std::optional<RecordVideoData> ShowRecordVideoManagerView::TakeSavedRecord(const std::string& showName) {
  // Edits a copy and assigns the whole list back on a match. Without a match the stored list stays
  // untouched.
  std::vector<std::string> list = recordStateModel->ShowRecordList;
  for (std::string& element : list) {
    if (element.empty()) continue;
    std::optional<Json> json = RecordVideoData::ParseElement(element);
    if (!json || RecordVideoData::ShowNameOf(*json) != showName) continue;
    (*json)["isNew"] = false;
    element = JsonText(*json);
    // Read after the mark was cleared, so the returned record agrees with the element being
    // stored.
    RecordVideoData record = RecordVideoData::FromElement(*json);
    recordStateModel->ShowRecordList = std::move(list);
    return record;
  }
  return std::nullopt;
}

void ShowRecordVideoManagerView::StartReplay(const std::string& showName) {
  // The flag is shared through gameData, so a second request during a replay is refused, whichever
  // view hears it; owns_ notes that this view took it.
  if (gameData->isPlayingRecord) return;
  gameData->isPlayingRecord = owns_ = true;
  closeVideo = paused = false;
  timeRecord = 0;
  // The regular character is hidden for the whole replay; UndoReplayState shows it again.
  if (dressController->mCharacterRootTrans) dressController->mCharacterRootTrans->SetActive(false);
  soundManager->PauseSoundLayer(SoundLayer::Music);

  // Today's performance is staged from the show's own record, which knows its
  // partner and kiss before it is saved. Only its own saved copy, once there is
  // one, loses its new mark; an older record of the asked name keeps it.
  const bool today = isCurVideo && gameData->curRecordVideoData;
  const std::string marked = today ? gameData->curRecordVideoData->showName : showName;
  // An empty name is not searched for, so no saved element loses its mark on account of it.
  const std::optional<RecordVideoData> saved = marked.empty() ? std::nullopt : TakeSavedRecord(marked);
  std::optional<RecordVideoData> staged = saved;
  if (today) staged = *gameData->curRecordVideoData;
  if (!staged) Log::Warning("There is no performance \"{}\" to watch", showName);
  // If this stays empty, BuildStage is skipped, girl_ stays empty and PlayRecord presses back at
  // once, so the scene still returns.
  recordData = staged;

  if (transitionParent) transitionParent->SetLocalScale(Vec3(1));
  if (hideTargetParent) hideTargetParent->SetLocalScale(Vec3(0.001f));
  if (grayBg) grayBg->SetLocalScale(Vec3(0));
  // Camera, rig, characters and stage models all hang below this node, so destroying it clears the
  // stage.
  environmentParent = Node::Create("environmentParent_New");
  if (const Ref<Node> camera = Copy("Show/ShowRecordCamera", *environmentParent)) {
    const Ref<Camera> found = camera->GetInChildren<Camera>(Inactive::Include);
    // A plain pointer into the stage, which is why StopReplay sets it to null before destroying
    // environmentParent.
    mainCamera = found.Get();
    mainCameraNode = found ? Ref<Node>(found->GetNode()) : Ref<Node>();
    if (found && screen) {
      // The camera draws into a texture of screen size, which the screen image then displays;
      // StopReplay takes the texture off that image again.
      found->target = Texture::CreateTarget(Screen::Width(), Screen::Height());
      screen->texture = found->target;
    }
  }
  cameraAnimParent = Copy("Show/ShowCameraAnimParent", *environmentParent);
  if (recordData) BuildStage(*recordData, *recordData);
  // The characters were placed in local coordinates, so moving the parent last carries them along
  // with the rest of the stage.
  environmentParent->SetPosition(kStagePlace);
  Run(PlayRecord(), "PlayRecord");
}

// The partner record supplies just the kiss and the boy's type; clothes, makeup, models, moves and
// effects come from the staged one.
void ShowRecordVideoManagerView::BuildStage(const RecordVideoData& staged, const RecordVideoData& partner) {
  const std::vector<std::string> clothes = RecordVideoData::Split(staged.allCloths);
  kiss_ = partner.kissRandomID;
  // A record without clothes creates neither character, and PlayRecord then ends the replay
  // straight away.
  if (!clothes.empty()) {
    girl_ = dressController->CreateNewCharaterTrans(kGirlName);
    boy_ = boyDressController->CreateNewCharaterTrans(kBoyName, RecordVideoData::ParseBoyType(partner.boyType));
  }
  if (girl_) {
    girl_->mCharacterTrans->name = "MainCharacter";
    // These are requests only; PlayRecord waits for the clothes to be ready before it shows her.
    for (const std::string& item : clothes) girl_->RequestNewClothByDesign(item, false);
    girl_->mCharacterRootTrans->SetParent(environmentParent.Get(), Keep::Local);
    girl_->mCharacterRootTrans->SetLocalPosition(kShowGirlPlace);
    girl_->mCharacterTrans->SetLocalRotation(ShowFacingTurn(kShowGirlPlace));
    girl_->mCharacterTrans->SetActive(true);
    couple_.girlClips = girl_->mCharacterTrans->GetOrAdd<ClipPlayer>();
    for (const auto& clip : characterClips) couple_.girlClips->AddClip(clip, clip->name);
    couple_.girlAnimation = girl_->mCharacterTrans->Add<NVCharacterAnimation>();
    couple_.girlAnimation->SetAnimationData(std::make_shared<ShowAnimationData>());
    // She waits behind the curtain as she did in the show.
    couple_.girlAnimation->PlayAnimation(gameData->CA_Girl_IdleDance, kFade);
  }
  if (boy_) {
    boy_->mCharacterRootTrans->SetParent(environmentParent.Get(), Keep::Local);
    boy_->mCharacterRootTrans->SetLocalPosition(kShowBoyPlace);
    boy_->mCharacterTrans->SetLocalRotation(ShowFacingTurn(kShowBoyPlace));
    boy_->mCharacterTrans->SetActive(true);
    couple_.boyClips = boy_->mCharacterTrans->GetOrAdd<ClipPlayer>();
    for (const auto& clip : boyCharacterClips) couple_.boyClips->AddClip(clip, clip->name);
    couple_.boyAnimation = boy_->mCharacterTrans->Add<NVCharacterAnimation>();
    couple_.boyAnimation->SetAnimationData(std::make_shared<BoyShowAnimationData>());
    couple_.boyAnimation->PlayAnimation(gameData->CA_Boy_IdleDance, kFade);
  }

  // Must precede the requests: the answers are appended by the listener set in OnRegister, and one
  // that came during a dispatch would be lost by clearing later.
  makeupDataList.clear();
  if (girl_)
    for (const std::string& id : RecordVideoData::Split(staged.allMakeupTools))
      if (const std::shared_ptr<NuvoAssetData> item =
              ItemConfigModelExtension::GetNuvoAssetDataById(*itemConfigModel, id))
        requestMaterialSignal->Dispatch(item);

  for (const std::string& name : RecordVideoData::Split(staged.sceneModels)) {
    // The saved name becomes part of a resource path, so one that IsSafeName rejects is never
    // loaded.
    if (!RecordVideoData::IsSafeName(name)) {
      Log::Warning("A saved performance names the stage model \"{}\", which is skipped", name);
      continue;
    }
    const Ref<Node> model = Copy("Dance/" + name, *environmentParent);
    if (!model) continue;
    model->name = name;
    // Compared in lower case, so "Curtain" and "curtain" both match. If several models match, the
    // last one is kept.
    const std::string lower = Lower(name);
    if (lower.find("curtain") != std::string::npos) curCurtainParent = model;
    if (lower.find("dance_light") != std::string::npos) {
      curMusicParent = model;
      if (const Ref<AudioSource> music = model->GetInChildren<AudioSource>(Inactive::Include)) {
        // Keeps the model's music silent while the stage is prepared; PlayRecord starts it after
        // the curtain has opened.
        music->playOnAwake = false;
        music->Stop();
      }
    }
  }
  if (girl_) {
    animIndexList = RecordVideoData::ParseMoves(staged.animOrderIndex);
    // Emptied first, so that a missing effects prefab leaves no entries from an earlier replay for
    // PlayEffects to fire.
    effectDataList.clear();
    if (Copy("Show/ShowPlayDanceEffects", *environmentParent))
      effectDataList = RecordVideoData::ParseEffects(staged.danceEffectData);
  }
}

// ---- Buttons

void ShowRecordVideoManagerView::OnNameButton(const std::string& name) {
  // The name signal also carries presses that are not meant for a replay, and those of a replay
  // held by another view.
  if (!owns_) return;
  if (name == "VideoBack") RequestStop();
  if (name == "VideoPause") TogglePause();
}

void ShowRecordVideoManagerView::RequestStop() {
  // PlayRecord's own press at the end can follow a user's press; only the first starts the
  // teardown.
  if (std::exchange(closeVideo, true)) return;
  StopRoutine("PlayCamera");
  // A separate routine, because it stops PlayRecord, which may itself be the caller through
  // PressBack, and then has to wait for further frames.
  Run(StopReplay(), "StopReplay");
}

void ShowRecordVideoManagerView::TogglePause() {
  paused = !paused;
  // Scale 0 holds game time, and with it the effect clock, so the effects stay in step with the
  // dance after a pause.
  Time::SetScale(paused ? 0 : 1);
  paused ? soundManager->PauseSoundLayer(SoundLayer::Main) : soundManager->UnPauseSoundLayer(SoundLayer::Main);
  if (const Ref<AudioSource> music = curMusicParent ? curMusicParent->GetInChildren<AudioSource>() : nullptr;
      music && isProcessDance && !soundManager->IsLayerMuted(SoundLayer::Music))
    paused ? music->Pause() : music->UnPause();
  gameData->pauseGameSignal.Dispatch(paused);
}

// ---- Playing

Routine ShowRecordVideoManagerView::PlayRecord() {
  if (!girl_) {
    // Nothing to stage: the replay gives the scene back at once rather than
    // wait for ever.
    Log::Warning("The performance has no girl to stage; the replay ends");
    co_return PressBack();
  }
  if (girl_) co_await Until([this] { return !girl_ || girl_->IsAllClothReady(); }, girl_->ClothesBound());
  // Comes after the wait for the clothes, because it looks for the girl's meshes by name. It runs
  // once, over the answers collected so far.
  ApplyMakeup();
  co_await Seconds(1);

  gameData->canPlayDanceEffect = true;
  SetShadow(girl_ ? girl_->mCharacterRootTrans : Ref<Node>());
  SetShadow(boy_ ? boy_->mCharacterRootTrans : Ref<Node>());
  // Must be set before PlayEffects starts, which otherwise returns immediately.
  animIsPlaying = true;
  Run(PlayEffects(), "PlayEffects");
  if (transitionParent) transitionParent->SetLocalScale(Vec3(0));
  if (showTargetParent) showTargetParent->SetLocalScale(Vec3(1));
  // From here on the back key pauses the replay.
  isPlayingVideo = true;
  // The roots hold the places on the stage, so each doll goes back to the centre of its own root.
  for (const Ref<Node>& doll :
       {girl_ ? girl_->mCharacterTrans : Ref<Node>(), boy_ ? boy_->mCharacterTrans : Ref<Node>()})
    if (doll) doll->SetLocalPosition(Vec3(0));
  isCameraAnimPlaying = true;

  // A stage without a curtain skips the opening here and the closing at the end, with their sounds
  // and waits.
  const Ref<Animator> curtain = curCurtainParent ? curCurtainParent->GetInChildren<Animator>() : nullptr;
  if (curtain) {
    curtain->Play("Open");
    soundManager->PlaySound(CustomSoundMapping::Map().ShowCurtainOpen, SoundLayer::Main, false);
    co_await UntilCurtainIs(curtain, "Open");
    co_await Seconds(2.67f);
  }
  if (!couple_.girlClips || !couple_.boyClips) co_return;

  soundManager->PlaySound(CustomSoundMapping::Map().ShowBeforeCurtainOpen, SoundLayer::Main, false);
  const Ref<AudioSource> music = curMusicParent ? curMusicParent->GetInChildren<AudioSource>() : nullptr;
  // Decided once: the fade after the dance runs only if the music was started here.
  const bool musicOn = music && !soundManager->IsLayerMuted(SoundLayer::Music);
  if (musicOn) {
    music->volume = 1;
    music->Stop();
    music->Play();
  }
  // The idle starts again from its beginning, as in the show.
  couple_.girlClips->Stop();
  couple_.boyClips->Stop();
  couple_.PlayBoth(gameData->CA_Girl_IdleDance, gameData->CA_Boy_IdleDance);
  co_await Seconds(1.5f);

  Run(PlayCamera(), "PlayCamera");
  couple_.PlayBoth(gameData->CA_Girl_BeginDance, gameData->CA_Boy_BeginDance);
  // Gives the clips just started a frame to take over before the wait looks at what is playing.
  // The same pair of waits follows each move and the end dance.
  co_await NextFrame();
  co_await couple_.UntilBothEnd();
  for (int move : animIndexList) {
    // One number picks from both lists, so the couple stays matched: moves 2, 0 play entry 2 of
    // each list, then entry 0.
    couple_.PlayBoth(gameData->danceAnimationList[move], gameData->boyDanceAnimationList[move]);
    co_await NextFrame();
    co_await couple_.UntilBothEnd();
  }

  // Fades the music out over one second while the kiss already begins. The callback tests its own
  // reference, as the stage may be destroyed before the fade is over.
  if (musicOn)
    ValueTo(environmentParent, 1, 0, 1, [music](float volume) {
      if (!music) return;
      music->volume = volume;
      if (volume <= 0) music->Stop();
    });
  // With a value other than 1 or 2 neither kiss starts, the wait below passes and the end dance
  // follows directly.
  if (kiss_ == 1) couple_.PlayBoth(gameData->CA_Girl_Kiss01, gameData->CA_Boy_Kiss01);
  if (kiss_ == 2) couple_.PlayBoth(gameData->CA_Girl_Kiss02, gameData->CA_Boy_Kiss02);
  soundManager->PlaySound(CustomSoundMapping::Map().ShowEndEffect, SoundLayer::Main, false);
  gameData->showEffectRoseSingal.Dispatch(0);
  co_await NextFrame();
  co_await Until(
      [this] { return !couple_.GirlPlays(gameData->CA_Girl_Kiss01) && !couple_.GirlPlays(gameData->CA_Girl_Kiss02); },
      couple_.ClipsBound());
  couple_.PlayBoth(gameData->CA_Girl_EndDance, gameData->CA_Boy_EndDance);
  co_await NextFrame();
  co_await couple_.UntilBothEnd();

  // Lets the camera rig finish, since PlayCamera follows it only while this is true.
  isCameraAnimPlaying = false;
  soundManager->PlaySound(CustomSoundMapping::Map().ShowEndEffect, SoundLayer::Main, false);
  gameData->showEffectRoseSingal.Dispatch(0);
  co_await Seconds(1.5f);

  // Ends PlayEffects at its next tick; effects still in the list are not fired.
  animIsPlaying = false;
  if (curtain) {
    curtain->Play("Close");
    co_await UntilCurtainIs(curtain, "Close");
    gameData->showEffectRoseSingal.Dispatch(1);
    co_await Seconds(7);
    // Without a curtain the flag stays set until UndoReplayState clears it.
    gameData->canPlayDanceEffect = false;
  }
  isPlayingVideo = isCameraAnimPlaying = false;
  co_await Frames(2);
  PressBack();
}

void ShowRecordVideoManagerView::PressBack() {
  // Whoever put its own content away for the replay hears the button and takes it back, however the replay ends.
  nameButtonSignal->Dispatch("VideoBack");
}

Routine ShowRecordVideoManagerView::PlayEffects() {
  // The show's clock again: each tick that the game's time has passed, several in a long frame.
  if (!animIsPlaying) co_return;
  co_await CountPeriods(kTickSeconds, [this](int64_t passed) {
    if (!animIsPlaying) return false;
    timeRecord = int(passed);
    // Every entry that is due fires, those of tick 0 too, in the order they were made.
    while (!effectDataList.empty() && effectDataList.front().timeIndex <= timeRecord) {
      // Copied out, because the entry is erased before the signal is sent. Only the front entry is
      // ever tested, so entries timed 5, 9, 7 fire at ticks 5, 9 and 9.
      const std::string name = effectDataList.front().effectName;
      effectDataList.erase(effectDataList.begin());
      gameData->curDanceItemSelectSignal.Dispatch(DanceStep::PlayDance, name);
    }
    return true;
  });
}

Routine ShowRecordVideoManagerView::PlayCamera() {
  // The clips play once, as they did in the show, and the camera stays where the last one left it; starting them
  // again would film the kiss otherwise than the show did.
  return FollowShowCameraRig(
      cameraAnimParent, [this] { return mainCameraNode.Get(); }, [this] { return isCameraAnimPlaying; });
}

void ShowRecordVideoManagerView::ApplyMakeup() {
  if (!girl_) return;
  using enum AssetCategoryType;
  // Each item adds one layer, in order of arrival: an eyeline goes to a mesh with "_eyeshadow_" in
  // its name, a lipstick to one with "_head_". Other categories and items without a material are
  // passed over.
  for (const auto& item : makeupDataList) {
    const AssetCategoryType category = item->targetCategoryType;
    const char* part = category == Makeup_Eyeline || category == Makeup_EyeShadow ? "_eyeshadow_"
                       : category == Makeup_Lipstick || category == Makeup_Lipgloss || category == Makeup_Cheek ||
                               category == Makeup_Painting
                           ? "_head_"
                           : nullptr;
    if (!part || item->targetMats.empty() || !item->targetMats.front()) continue;
    Ref<SkinnedMeshRenderer> target;
    for (const auto& mesh : girl_->GetNode().GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
      if (mesh->Name().find(part) != std::string::npos) {
        target = mesh;
        break;
      }
    const std::shared_ptr<Material> base = Material::LoadResource("Show/MakeupMat");
    if (!target || !base) continue;
    // Each layer needs its own copy, because the texture is set on the material itself; on a
    // shared one the last item's texture would replace the others.
    const std::shared_ptr<Material> layer = base->Copy();
    layer->SetTexture("_MainTex", item->targetMats.front()->MainTexture());
    // Appended behind the mesh's existing materials, which stay as they are.
    target->materials.push_back(layer);
  }
}

// ---- Stopping

Routine ShowRecordVideoManagerView::StopReplay() {
  if (paused) handleNameButtonSignal->Dispatch("VideoPause");
  // Lifts the pause directly if the button signal above did not lead to TogglePause. This needs
  // owns_ still set, since OnNameButton ignores presses without it.
  if (paused) TogglePause();
  gameData->showEffectRoseSingal.Dispatch(2);
  animIsPlaying = isCameraAnimPlaying = false;
  // Also closes the makeup listener, so answers that arrive late are no longer collected.
  recordData.reset();
  // The routines are stopped before the characters, clips and nodes they use are released.
  StopRoutine("PlayRecord");
  StopRoutine("PlayEffects");
  StopRoutine("PlayCamera");
  if (girl_) dressController->RemoveCharacterController(kGirlName);
  if (boy_) boyDressController->RemoveCharacterController(kBoyName);
  // Points the dress controller back to its regular character, so it is not left on the girl just
  // removed.
  dressController->mCurCharacterController = dressController->mCharacterController;
  girl_ = {};
  boy_ = {};
  soundManager->UnPauseSoundLayer(SoundLayer::Music);
  soundManager->StopSoundLayer(SoundLayer::Main);
  co_await NextFrame();

  // Cleaned a frame after the girl who wore the makeup was removed.
  for (const auto& item : makeupDataList) item->CleanAll();
  makeupDataList.clear();
  couple_.girlClips = couple_.boyClips = {};
  couple_.girlAnimation = couple_.boyAnimation = {};
  curCurtainParent = curMusicParent = cameraAnimParent = {};
  mainCamera = nullptr;
  if (screen) screen->texture = nullptr;
  if (showTargetParent) showTargetParent->SetLocalScale(Vec3(0));
  if (transitionParent) transitionParent->SetLocalScale(Vec3(0));
  if (hideTargetParent) hideTargetParent->SetLocalScale(Vec3(1));
  if (grayBg) grayBg->SetLocalScale(Vec3(1));
  if (environmentParent) environmentParent->Destroy();
  // Only now is isPlayingRecord cleared, so play requests made during the teardown are refused.
  UndoReplayState();
  co_await NextFrame();
  // Comes last, a frame after the stage was destroyed and the references to it were dropped, so
  // that its resources can be unloaded.
  Resources::UnloadUnused();
}

void ShowRecordVideoManagerView::UndoReplayState() {
  // Acts once per replay, whether StopReplay or OnUnRegister gets here first, and keeps a view
  // without a replay from disturbing one held elsewhere.
  if (!std::exchange(owns_, false)) return;
  gameData->isPlayingRecord = false;
  gameData->canPlayDanceEffect = false;
  isPlayingVideo = animIsPlaying = isCameraAnimPlaying = paused = closeVideo = false;
  timeRecord = 0;
  // Only a scale of 0, as left by a pause, is put back; other values stay.
  if (Time::Scale() == 0) Time::SetScale(1);
  // StopReplay has already released this layer, but a view removed in mid replay arrives here
  // without that step.
  soundManager->UnPauseSoundLayer(SoundLayer::Music);
  soundManager->UnPauseSoundLayer(SoundLayer::Main);
  if (dressController->mCharacterRootTrans) dressController->mCharacterRootTrans->SetActive(true);
}

}  // namespace nuvo
