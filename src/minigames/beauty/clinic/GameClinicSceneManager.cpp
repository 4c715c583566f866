/*
 * Drives a second girl, built for the clinic, by setting bool flags on her animator and waiting in
 * coroutines for the states that follow. A tool signal enters at PlayAni, runs as the routine
 * named "Reaction" and reaches PlayAniFinish, which records the tool, frees the next drag and
 * pays. Between reactions a routine named "Idle" makes her look about; both work on the same
 * flags, so a reaction stops the idle before it sets its own. OnRegister hides the main girl,
 * Start builds the clinic's girl, and OnUnRegister hands the stage back.
 */
#include "minigames/beauty/clinic/GameClinicSceneManager.h"

#include <algorithm>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/motion/Animator.h"
#include "engine/motion/Clip.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/clinic/ClinicClips.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "minigames/beauty/paint/GameMakeupController.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

using enum GameClinicItemId;

constexpr const char* kGirlName = "Stooge_0";
constexpr const char* kDefaultHair = "hairsalon_hair_item_002_1";
constexpr const char* kPlaying = "IsPlayAin";
constexpr const char* kWin = "IsWin";
constexpr const char* kSmile = "IsSmile";
constexpr const char* idleStateName = "IsLook";
constexpr const char* idleAnimName = "Base Layer.Stand_Look";
constexpr const char* kBaseLayer = "Base Layer.";
constexpr const char* kOpaque = "_Color";
constexpr int GameGenerateItemCount = 5, GameGenerateItemValue = 13;
// Must equal the number of entries in kTools, since the cheer starts when itemCompleteCount is
// exactly this.
constexpr int kAllTools = 8;
constexpr float kIceBagMistSeconds = 1.5f;

constexpr GameClinicItemId kTools[] = {Injector, Termomete, Stethoscope, Pill, Spray, Corron, IceBag, Perspective};

// Makes two spellings of a state comparable: "Base Layer.Win" loses its 11-character prefix and
// "Win" comes back as it is. The result points into the caller's text and must not outlive it.
std::string_view WithoutLayer(std::string_view state) {
  return state.starts_with(kBaseLayer) ? state.substr(std::string_view(kBaseLayer).size()) : state;
}

}  // namespace

void GameClinicSceneManager::OnRegister() {
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  // Matched by a Dispatch(false) at either end of InitCharacter: when no girl could be made, and
  // when she is dressed.
  delayLoadLevelSignal->Dispatch(true);

  mClinicPlayAniSignal->Listen(this, &GameClinicSceneManager::PlayAni);
  mPlayStandLoopSignal->Listen(this, &GameClinicSceneManager::OnStandLoop);
  mStopPlayStandLoopSignal->Listen(this, &GameClinicSceneManager::OnStopStandLoop);
  mPlaySparyAnimSingal->Listen(this, &GameClinicSceneManager::PlaySprayAnim);

  // PlayAni ignores a tool without an entry here. Spray, Corron and Perspective need theirs for
  // that reason alone, because their branch in PlayAniRoutine reads neither flag nor state.
  reactions_ = {{Injector, {"IsInjection", "Base Layer.Injection"}},
                {Termomete, {"IsThermometer", "Base Layer.Thermometer"}},
                {Stethoscope, {"IsStethoscope", "Base Layer.Stethoscope"}},
                {Pill, {"IsEatPill", "Base Layer.Pill"}},
                {Spray, {"IsSpray", "Base Layer.Spray"}},
                {Corron, {"IsSpray", "Base Layer.Spray"}},
                {IceBag, {"IsIceBag", "Base Layer.IceBag"}},
                {Perspective, {kSmile, "Base Layer.Smile"}}};
  for (const GameClinicItemId tool : kTools) ItemCompleteState[tool] = false;
  voice_.sounds = {
      {"Clinic_fubingdai", "2.10"}, {"Clinic_daiji02", "2.15"}, {"Clinic_dazhen", "2.16"}, {"Clinic_shengli", "2.17"}};
  itemCompleteCount = 0;

  pluginManager->StartCurSceneDurationFlurry(mCurSceneId);
  if (const Ref<Node> mainGirl = dressController->mCharacterTrans) {
    if (const Ref<CharacterController> girl = dressController->MainCharacter())
      if (const auto hair = girl->GetDressupStatusRef(AssetCategoryType::HairSalon_Hair)) hairId = hair->targetAssetId;
    characterActiveStatus = mainGirl->IsActiveSelf();
    mainGirl->SetActive(false);
  }
  RestartIdle();
}

void GameClinicSceneManager::Start() {
  GameView::Start();
  Run(InitCharacter());
}

Routine GameClinicSceneManager::InitCharacter() {
  characterController = dressController->CreateNewCharaterTrans(kGirlName, DressPersonType::nuvo, 0);
  if (!characterController) co_return delayLoadLevelSignal->Dispatch(false);
  for (const char* id :
       {"model_basic_001_girl_body_001", "model_basic_001_girl_head_001", "model_makeup_001_eyecolor_001",
        "model_makeup_001_eyebrow_001", "model_makeup_001_eyelash_001", "model_basic_001_girl_eyeshadow_001",
        "towel_hospitalgown_item"})
    characterController->RequestNewClothByDesign(std::string(id), false);
  characterController->RequestNewClothByDesign(hairId.empty() ? std::string(kDefaultHair) : hairId, false);

  mCharacterTrans = characterController->mCharacterTrans;
  mCharacterTrans->SetLocalPosition(Vec3(0));
  charaterAnimator = mCharacterTrans->Get<Animator>();
  if (charaterAnimator) charaterAnimator->machine = targetAnimatorController;

  // DressOverlays looks up the head's renderer, so the clothes must have arrived first.
  co_await characterController->WaitForClothes();
  DressOverlays();
  audioSource = GetNode().GetOrAdd<AudioSource>();
  audioSource->playOnAwake = false;
  voice_.SetSource(audioSource);
  delayLoadLevelSignal->Dispatch(false);
}

void GameClinicSceneManager::DressOverlays() {
  if (!faceMaterial || !headMaterial) return;
  // Back to full alpha, because MaterialColorFade takes the alpha of these same material objects
  // down to zero.
  faceMaterial->SetColor(kOpaque, {1, 1, 1, 1});
  headMaterial->SetColor(kOpaque, {1, 1, 1, 1});
  const auto head = characterController->GetDressupStatusRef(AssetCategoryType::Basic_Head);
  if (!head || head->targetSMRs.empty() || !head->targetSMRs.front()) return;
  const Ref<SkinnedMeshRenderer> mesh = head->targetSMRs.front();
  std::vector<std::shared_ptr<Material>> materials(mesh->SharedMaterials().begin(), mesh->SharedMaterials().end());
  materials.push_back(faceMaterial);
  materials.push_back(headMaterial);
  head->targetMats = materials;
  mesh->materials = std::move(materials);
}

void GameClinicSceneManager::Update() {
  if (charaterAnimator) voice_.Update(*charaterAnimator, soundManager->IsLayerMuted(SoundLayer::Main));
}

void GameClinicSceneManager::OnUnRegister() {
  if (!pluginManager || !gameData) return;
  pluginManager->EndCurSceneDurationFlurry(mCurSceneId);
  gameData->InitClinicData();
  gameData->SetSceneValue(mCurSceneId, 0);
  if (makeupController) makeupController->Clean();
  // With the machine gone HasMachine turns false, which ends a wait in UntilState, WhileState or
  // UntilStatePlayed.
  if (charaterAnimator) charaterAnimator->machine = nullptr;
  if (dressController) {
    dressController->mCurCharacterController = dressController->mCharacterController;
    dressController->RemoveCharacterController(kGirlName);
    if (const Ref<Node> mainGirl = dressController->mCharacterTrans) mainGirl->SetActive(characterActiveStatus);
  }
}

// Lets one tool in at a time: isPlaying stays set until PlayAniFinish clears it, and a call in
// between is dropped, not queued. The count goes up here, at the start, so by PlayAniFinish it
// already includes this tool.
void GameClinicSceneManager::PlayAni(GameClinicItemId tool) {
  if (isPlaying || !reactions_.contains(tool)) return;
  isPlaying = true;
  ++itemCompleteCount;
  mIsCanDragSignal->Dispatch(false);
  StopRoutine("Reaction");
  // A reaction cut short in its smile or its cheer would leave her asking for them again.
  SetBool(kSmile, false);
  SetBool(kWin, false);
  SetBool(kPlaying, false);
  Run(PlayAniRoutine(tool), "Reaction");
}

// Takes one of two courses. Injector, Termomete, Stethoscope, Pill and IceBag keep other tools out
// until her state is over, and finish then. Spray, Corron and Perspective finish at once and smile
// afterwards, so the next tool may cut the smile short; PlayAni then stops this routine and lowers
// its flags.
Routine GameClinicSceneManager::PlayAniRoutine(GameClinicItemId tool) {
  const Reaction reaction = reactions_.at(tool);
  switch (tool) {
    case Stethoscope:
      co_await Seconds(1);
      break;
    case Pill:
      ClinicClips::PlayDefault(CupAnim);
      ClinicClips::PlayDefault(PillAnim);
      if (TowelAnim) TowelAnim->Play("prop_maojin_chiyao");
      break;
    case IceBag:
      ClinicClips::PlayDefault(IceBagAnim);
      Run(MaterialColorFade(headMaterial));
      break;
    case Spray:
    case Corron:
    case Perspective: {
      PlayAniFinish(tool);
      StopRoutine("Idle");
      if (itemCompleteCount == kAllTools) {
        co_await Cheer();
        co_return RestartIdle();
      }
      SetBool(kPlaying, false);
      SetBool(kSmile, true);
      co_await UntilState("Base Layer.Smile");
      // Lowered as soon as the smile has begun, or the flag would go on asking for it.
      SetBool(kSmile, false);
      co_await UntilStatePlayed();
      SetBool(kPlaying, true);
      co_return RestartIdle();
    }
    default:
      break;
  }

  StopRoutine("Idle");
  SetBool(kPlaying, true);
  SetBool(reaction.flag, true);
  co_await UntilState(reaction.state);
  SetBool(reaction.flag, false);
  SetBool(kPlaying, false);
  co_await WhileState(reaction.state);
  PlayAniFinish(tool);
  if (itemCompleteCount == kAllTools) co_return co_await Cheer();
  co_await UntilStatePlayed();
  if (charaterAnimator && !charaterAnimator->GetBool(kPlaying)) SetBool(kPlaying, true);
  RestartIdle();
}

Routine GameClinicSceneManager::Cheer() {
  SetBool(kWin, true);
  co_await UntilState("Win");
  if (TowelAnim) TowelAnim->Play("prop_maojin_shengli");
  SetBool(kWin, false);
  co_await UntilStatePlayed();
}

void GameClinicSceneManager::PlayAniFinish(GameClinicItemId tool) {
  ItemCompleteState[tool] = true;
  if (itemCompleteCount < kAllTools) {
    // With eight different tools a finished group stays finished. If Corron, IceBag, Spray and
    // Perspective come first, Down goes out at the fourth finish and again at the fifth, sixth and
    // seventh; at the eighth the count is 8 and nothing is sent.
    if (AllDone({Corron, IceBag, Spray, Perspective})) mClinicItemUpDownStateSignal->Dispatch(MoveType::Down);
    if (AllDone({Injector, Termomete, Pill, Stethoscope})) mClinicItemUpDownStateSignal->Dispatch(MoveType::Up);
  }
  isPlaying = false;
  mIsCanDragSignal->Dispatch(true);
  mGenerateStarSingal->Dispatch(GameGenerateItemCount, GameGenerateItemValue);
  if (tool == Injector) Run(MaterialColorFade(faceMaterial));
}

// Lowers the alpha by fadeSpeed a second: from 1 at the default 0.5 that takes about 2 seconds.
// Taking the pointer by value keeps the material alive while the routine runs.
Routine GameClinicSceneManager::MaterialColorFade(std::shared_ptr<Material> material) {
  if (!material) co_return;
  std::string name = material->name;
  std::ranges::transform(name, name.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  // The material's name alone tells the ice bag's fade from the fever's: "Girl_Head" becomes
  // "girl_head" and matches. Renaming the asset would lose the delay and the mist.
  const bool isHead = name.find("head") != std::string::npos;
  if (isHead) {
    co_await Seconds(kIceBagMistSeconds);
    if (IceBagPar) IceBagPar->GetNode().SetActive(true);
  }
  for (float alpha = material->GetColor(kOpaque).a; alpha > 0; alpha = material->GetColor(kOpaque).a) {
    material->SetColor(kOpaque, {1, 1, 1, alpha - Time::Delta() * fadeSpeed});
    co_await NextFrame();
  }
  if (isHead && IceBagPar) IceBagPar->GetNode().Destroy();
}

// Waits a random whole number of seconds, raises the look flag, and lowers it once she has entered
// the look. After the clip it starts afresh through RestartIdle, so the looks go on until "Idle"
// is stopped or isPlaingIdle is set.
Routine GameClinicSceneManager::PlayIdleAnima() {
  co_await Seconds(float(Random::Range(2, 6, Random::Stream::Looks)));
  if (isPlaingIdle) co_return;
  SetBool(kPlaying, false);
  SetBool(idleStateName, true);
  if (TowelAnim) TowelAnim->Play("prop_maojin_daiji02");
  while (true) {
    if (IsIn(idleAnimName) || isPlaingIdle) {
      SetBool(idleStateName, false);
      if (isPlaingIdle) {
        if (TowelAnim) TowelAnim->Stop();
        co_return;
      }
      co_await UntilStatePlayed();
      SetBool(kPlaying, true);
      co_return RestartIdle();
    }
    co_await NextFrame();
  }
}

void GameClinicSceneManager::RestartIdle() {
  StopRoutine("Idle");
  Run(PlayIdleAnima(), "Idle");
}

// The idle routine may be stopped with its look flag still up and can't lower it any more, so that
// is done here.
void GameClinicSceneManager::OnStandLoop() {
  isPlaingIdle = true;
  StopRoutine("Idle");
  SetBool(kPlaying, true);
  SetBool(idleStateName, false);
}

void GameClinicSceneManager::OnStopStandLoop() {
  isPlaingIdle = false;
  RestartIdle();
}

// The flag goes down now and up again at the end of the frame, so a spray during a spray starts
// from a lowered flag. The old routine is stopped, or it would lower the flag under the new one.
void GameClinicSceneManager::PlaySprayAnim() {
  SetBool("IsSpray", false);
  StopRoutine("Spray");
  Run(SprayAgain(), "Spray");
}

Routine GameClinicSceneManager::SprayAgain() {
  co_await EndOfFrame();
  SetBool("IsSpray", true);
  co_await UntilState("Base Layer.Spray");
  co_await UntilStatePlayed();
  SetBool("IsSpray", false);
}

// Without her machine no state ever comes, and a reaction just goes on.
Routine GameClinicSceneManager::UntilState(std::string state) {
  co_await Until([this, state] { return !HasMachine() || IsIn(state); }, StateBound("her state " + state));
}

Routine GameClinicSceneManager::WhileState(std::string state) {
  co_await Until([this, state] { return !HasMachine() || !IsIn(state); }, StateBound("the end of her state " + state));
}

// A state of hers changes by the end of the clip that plays, at the latest.
Bound GameClinicSceneManager::StateBound(std::string what) const {
  // With 1.2 seconds of clip left the bound is 1.2 plus kBoundMarginSeconds; without a machine it
  // is the margin alone.
  return {std::move(what), (HasMachine() ? charaterAnimator->SecondsLeft() : 0) + kBoundMarginSeconds};
}

bool GameClinicSceneManager::HasMachine() const { return charaterAnimator && charaterAnimator->machine; }

bool GameClinicSceneManager::IsIn(const std::string& state) const {
  return HasMachine() && WithoutLayer(charaterAnimator->CurrentState()) == WithoutLayer(state);
}

Routine GameClinicSceneManager::UntilStatePlayed() {
  // Name and bound are taken before the frame is given up, so a change of state during that frame
  // ends the wait, which doesn't move on to the new state's clip.
  const std::string state = HasMachine() ? charaterAnimator->CurrentState() : "";
  const Bound bound = StateBound("the end of her clip in " + state);
  co_await NextFrame();
  co_await Until(
      [this, state] {
        return !HasMachine() || charaterAnimator->CurrentState() != state || charaterAnimator->NormalizedTime() >= 1;
      },
      bound);
}

// A flag set before InitCharacter has found the animator is lost, not kept for later.
void GameClinicSceneManager::SetBool(const std::string& name, bool value) {
  if (charaterAnimator) charaterAnimator->SetBool(name, value);
}

bool GameClinicSceneManager::AllDone(std::initializer_list<GameClinicItemId> tools) const {
  return std::ranges::all_of(tools, [this](GameClinicItemId tool) { return ItemCompleteState.at(tool); });
}

NUVO_COMPONENT(GameClinicSceneManager, CupAnim, IceBagAnim, TowelAnim, PillAnim, targetAnimatorController, faceMaterial,
               headMaterial, IceBagPar, fadeSpeed);

}  // namespace nuvo
