/*
 * Runs a salon visit as a set of routines started by signals. A station's report enters at
 * ChangeChangeNextItem, which pays once and starts a reaction; when its clip has played, the
 * reaction may go on through TryNextItem to NextItem, which swaps the tools. These routines
 * overlap across frames, so currentIndex_ and isMoving_ tell them whether their station is still
 * the current one and whether a change is under way. Start must have filled the completion map
 * before a station reports. hairType_ carries the chosen style to OnUnRegister, which dresses the
 * girl in it.
 */
#include "minigames/beauty/salon/GameHairSalonSceneManager.h"

#include "characters/animation/IdleChoosers.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "characters/dressing/ItemColors.h"
#include "characters/dressup/Avatar.h"
#include "engine/core/Log.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Pointers.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/platform/SceneVisitEvents.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/beauty/BeautySignals.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

using enum GameSalonItemId;

constexpr GameSceneId kScene = GameSceneId::HairSalon;
constexpr const char* kMessyHair = "hairsalon_hair_item_messyhair_001";
constexpr const char* kStyleIdPrefix = "hairsalon_hair_item_";
constexpr int kCoinsPerStation = 5, kValuePerStation = 18;
constexpr float kFade = 0.1f;
constexpr Vec3 kRootPlace{0, -0.45f, 0};
constexpr Vec3 kPortraitPlace{0, 1.55f, 0.418f}, kPortraitAngles{4, -180, 0};
/// The side panel stands out beyond this while the dye and the comb are both offered.
constexpr float kPanelOpenX = 400;

// A missing player or clip counts as length 0, so a station change still goes through without its
// animation.
float ClipLength(ClipPlayer* player, std::string_view name) {
  const ClipState* state = player ? player->Find(name) : nullptr;
  return state ? state->Length() : 0;
}

}  // namespace

void GameHairSalonSceneManager::OnRegister() {
  Pointers::SetMultiTouch(false);
  gameData->SetSceneValue(kScene, 0);
  soundManager->StopSoundLayer(SoundLayer::Music);
  soundManager->PlaySound(CustomSoundMapping::Map().RoomBgMusic, SoundLayer::Music, true);
  currentIndex_ = 0;

  loadLevelSignal->Listen(this, &GameHairSalonSceneManager::ProcessLoadLevelEvent);
  payItemAnimationSignal->Listen(this, &GameHairSalonSceneManager::ChangeChangeNextItem);
  changeHairColorSignal->Listen(this, [](AssetColorType) {});
  changeMaterialColorSignal->Listen(this, &GameHairSalonSceneManager::SetMaterialColor);
  changeNextItemSignal->Listen(this, &GameHairSalonSceneManager::StartNext);
  changePreviousItemSignal->Listen(this, &GameHairSalonSceneManager::StartPrevious);
  changeHairTypeSignal->Listen(this, &GameHairSalonSceneManager::ChangeHairType);

  pluginManager->StartCurSceneDurationFlurry(kScene);
  pluginManager->SceneEntryFlurry(kScene);
  LogVisit("Scene_Entry");
  playChataterAnimationSignal->Listen(this, &GameHairSalonSceneManager::PlayCharaterAnimation);
}

void GameHairSalonSceneManager::Start() {
  AppClosedReportingView::Start();
  for (int station = 0; station < kStations; ++station) {
    // Each station needs its entry: IsDone reads with at(), which throws on a missing key, and
    // ProcessLoadLevelEvent takes an empty map to mean that the visit has not started.
    itemCompleteState_[GameSalonItemId(station)] = false;
    gameGenerateItemCount_[GameSalonItemId(station)] = kCoinsPerStation;
    gameGenerateItemValue_[GameSalonItemId(station)] = kValuePerStation;
  }
  Run(InitCharacter());
}

Routine GameHairSalonSceneManager::InitCharacter() {
  characterController_ = dressController->CreateMainCharacter(true);
  // The stations still work without her: the later steps test the references that stay null here.
  if (!characterController_) co_return Log::Error("The salon has no girl to seat");
  mCharacterTrans_ = characterController_->mCharacterTrans;
  mSceneRootTrans_ = characterController_->mCharacterRootTrans;
  mSceneRootTrans_->SetLocalPosition(kRootPlace);
  mCharacterTrans_->SetLocalPosition(Vec3(0));

  const Ref<ClipPlayer> player = mCharacterTrans_->GetOrAdd<ClipPlayer>();
  for (const auto& clip : characterClips) player->AddClip(clip, clip->name);
  characterAnimationController_ = mCharacterTrans_->Add<NVCharacterAnimation>();
  characterAnimationController_->SetAnimationData(std::make_shared<SalonAnimationData>());
  characterAnimationController_->PlayAnimation(gameData->CA_Salon_Standby01, kFade);

  // Her own clothes must be on before the hair is read, and it must be read before the messy hair
  // replaces it.
  co_await characterController_->WaitForClothes();
  if (const auto worn = characterController_->GetDressupStatusRef(AssetCategoryType::HairSalon_Hair))
    hairId_ = worn->targetAssetId;
  for (const Ref<Node>& child : mCharacterTrans_->Children())
    if (child->name.find("hairdeco") != std::string::npos) {
      child->SetActive(false);
      hairDecoTrans_ = child;
    }
  characterController_->RequestNewClothByDesign(kMessyHair, false);
  // An id that names no style leaves hairType_ at Default.
  if (const auto style = RestHairType(hairId_)) hairType_ = *style;
  co_await characterController_->WaitForClothes();
  characterController_->SaveHairRecord(kMessyHair, hairId_);
}

// Reads the three characters after the prefix: "hairsalon_hair_item_004" gives "004", then 4, then
// HairType(3). The messy hair shares the prefix, but its "mes" is not a number, so it names no
// style.
std::optional<HairType> GameHairSalonSceneManager::RestHairType(const std::string& hairId) {
  if (!hairId.starts_with(kStyleIdPrefix)) return {};
  const std::string digits = hairId.substr(std::string_view(kStyleIdPrefix).size(), 3);
  // An id that ends early gives fewer than three characters, and std::stoi would throw on letters.
  if (digits.size() != 3 || !std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; })) return {};
  const int number = std::stoi(digits);
  if (number < 1 || number > int(HairType::Chaplet) + 1) return {};
  return HairType(number - 1);
}

void GameHairSalonSceneManager::ChangeChangeNextItem(bool isChangeItem) {
  Run(PlayParicleEffect());
  // A report during a station change is not a completion: only the sparkles play.
  if (isMoving_) return;
  const auto station = GameSalonItemId(currentIndex_);
  // A station reported again pays nothing more, but the girl still reacts and may still move on.
  if (!IsDone(station)) {
    if (station == Shampo) Run(WashHair(BeautyData::HairTypeID(HairType::Default, hairColor_)));
    itemCompleteState_[station] = true;
    generateStarSignal->Dispatch(gameGenerateItemCount_[station], gameGenerateItemValue_[station]);
  }
  // After the dye the flag is ignored: the comb comes up only while it has not been done, so a
  // player who returns to recolour stays at the dye.
  const bool moveOn = station == Dye ? !IsDone(Comb) : isChangeItem;
  // Only the latest reaction may run on, or two reports in a row could each ask for the next
  // station.
  reaction_.Stop();
  reaction_ = Run(PlayCharacterAnimation(moveOn, currentIndex_));
}

// Takes the id by value, because the caller's temporary is gone by the time the wait ends. It
// leaves hairType_ alone, so a girl who is washed but never combed does not leave with the washed
// style as her choice.
Routine GameHairSalonSceneManager::WashHair(std::string id) {
  if (!characterController_) co_return;
  characterController_->RequestNewClothByDesign(id, false);
  co_await characterController_->WaitForClothes();
  characterController_->SaveHairRecord(id, hairId_);
}

Routine GameHairSalonSceneManager::PlayCharacterAnimation(bool moveOn, int station) {
  // Stations 0 and 1 get the smile, 2 to 4 the mirror, and 5 the win.
  const NVAnimationData& clip = station < 2               ? gameData->CA_Salon_Smile
                                : station < kStations - 1 ? gameData->CA_Salon_Mirror
                                                          : gameData->CA_Salon_Win;
  if (characterAnimationController_) {
    characterAnimationController_->PlayAnimation(clip, kFade);
    co_await characterAnimationController_->UntilPlayed(clip);
  } else {
    // Without an animation controller the move still waits for a later frame, instead of starting
    // within the report.
    co_await NextFrame();
  }
  // The player may have switched stations meanwhile; then this reaction no longer leads anywhere.
  if (moveOn && !isMoving_ && currentIndex_ == station) TryNextItem(+1);
}

void GameHairSalonSceneManager::TryNextItem(int direction) {
  if (isMoving_) return;
  Run(NextItem(direction));
}

// Moves one station up or down; a target outside 0 to 5 ends it with nothing changed.
Routine GameHairSalonSceneManager::NextItem(int direction) {
  const int from = currentIndex_;
  // Forward from the last station means back to the dye while that is not done: from 5 the inner
  // call goes to 4. Once the dye is done, there is nowhere further to go.
  if (direction > 0 && from == kStations - 1) {
    if (IsDone(Dye)) co_return;
    changeButtonSelectSignal->Dispatch(Dye);
    co_await NextItem(-1);
    co_return;
  }
  const int to = from + direction;
  if (to < 0 || to >= kStations || isMoving_) co_return;
  if (from == int(Dye)) changeButtonSelectSignal->Dispatch(Comb);

  // Set before the first wait and cleared after the last, so that taps and reports in between
  // cannot start a second change or complete a station that is on its way out.
  isMoving_ = true;
  if (allItemAnima) allItemAnima->Play("Salon_ItemDown");
  co_await Seconds(ClipLength(allItemAnima.Get(), "Salon_ItemDown"));
  // The swap falls between the two clips, while the tools are down. The index changes along with
  // what is shown, so a waiting reaction sees that its station has gone.
  ShowStation(from, false);
  currentIndex_ = to;
  ShowStation(to, true);
  if (allItemAnima) allItemAnima->Play("Salon_ItemUp");
  if (to == int(Dye) && nextItemAnima && nextItemAnima->GetNode().LocalPosition().x > kPanelOpenX)
    nextItemAnima->Play("Salon_Panel_Close");
  co_await Seconds(ClipLength(allItemAnima.Get(), "Salon_ItemUp"));
  isMoving_ = false;
}

// Either list may be short or have empty entries. Negative indices are not tested here, as
// NextItem has already bounded both that it passes.
void GameHairSalonSceneManager::ShowStation(int index, bool show) {
  if (index < int(SalonStations.size()) && SalonStations[index]) SalonStations[index]->SetActive(show);
  if (index < int(plates.size()) && plates[index]) plates[index]->SetActive(show);
}

Routine GameHairSalonSceneManager::PlayParicleEffect() {
  soundManager->PlaySound(CustomSoundMapping::Map().HairSlaonParticle, SoundLayer::Main, false);
  // Read before the wait, since the station may change within that second; afterwards both effects
  // are switched off, whichever was lit.
  const bool isLast = currentIndex_ == kStations - 1;
  if (BigPar && !isLast) BigPar->SetActive(true);
  if (SmallPar && isLast) SmallPar->SetActive(true);
  co_await Seconds(1);
  if (BigPar) BigPar->SetActive(false);
  if (SmallPar) SmallPar->SetActive(false);
}

void GameHairSalonSceneManager::ChangeHairType(HairType type) {
  const std::string id = BeautyData::HairTypeID(type, hairColor_);
  if (characterController_) characterController_->RequestNewClothByDesign(id, false);
  // The hair record is not saved here; that happens for the messy and the washed hair only.
  hairId_ = id;
  // Every combed style is remembered, the plain one too, or leaving would bring back the one she came with.
  hairType_ = type;
}

void GameHairSalonSceneManager::SetMaterialColor() {
  const std::optional<Color> color = ParseHairColor(*gameRecord->GirlHairColor);
  // A saved colour that cannot be parsed leaves the materials as they are.
  if (!color) return;
  for (const auto& material : materials)
    if (material) material->SetColor("_Discolor", *color);
}

void GameHairSalonSceneManager::PlayCharaterAnimation(const NVAnimationData& clip) {
  // The signal is heard from OnRegister on, which can be before InitCharacter has made the
  // controller.
  if (characterAnimationController_) characterAnimationController_->PlayAnimation(clip, kFade);
}

void GameHairSalonSceneManager::ProcessLoadLevelEvent(GameSceneId) {
  // The empty test comes first because IsDone would throw before Start. The flag lets just one
  // request take the portrait, however many follow.
  if (itemCompleteState_.empty() || !IsDone(Comb) || isEndHomeScene_) return;
  isEndHomeScene_ = true;
  Run(TakeCharacterAvatarImage());
}

Routine GameHairSalonSceneManager::TakeCharacterAvatarImage() {
  if (!mCharacterTrans_ || !avatarCamera) co_return Log::Error("The salon cannot take her portrait");
  // Stops her turning to the camera before the rotation is reset, so that the portrait angle
  // holds.
  characterController_->StopFacingCamera();
  mCharacterTrans_->SetLocalRotation(kNoRotation);
  PlayCharaterAnimation(gameData->CA_Salon_Stand);
  co_await EndOfFrame();
  dressController->SaveMainCharacterClothRecord();
  co_await TakePortrait(avatarCamera, mCharacterTrans_, kPortraitPlace, kPortraitAngles);
}

void GameHairSalonSceneManager::OnUnRegister() {
  Pointers::SetMultiTouch(true);
  if (MessryTrans) MessryTrans->SetActive(false);
  // A capture cut short by the scene's end would leave the camera on the girl, who stays.
  if (avatarCamera && isEndHomeScene_) avatarCamera->GetNode().Destroy();
  // Stopped before the animation controller that it may be waiting on is destroyed.
  reaction_.Stop();
  if (characterAnimationController_) characterAnimationController_->DestroyComponent();
  // The girl outlasts the scene, so the clips that InitCharacter gave her are taken off again by
  // name, before the list of them is cleared.
  if (mCharacterTrans_)
    if (const Ref<ClipPlayer> player = mCharacterTrans_->Get<ClipPlayer>())
      for (const auto& clip : characterClips) player->RemoveClip(clip->name);
  characterClips.clear();
  // When the game shuts down, the owners may be gone first.
  if (!pluginManager || !dressController) return;
  pluginManager->EndCurSceneDurationFlurry(kScene);
  if (hairDecoTrans_) hairDecoTrans_->SetActive(true);
  if (characterController_)
    characterController_->RequestNewClothByDesign(BeautyData::HairTypeID(hairType_, hairColor_), false);
  // Undoes the lowered place that InitCharacter gave her root.
  if (mSceneRootTrans_) mSceneRootTrans_->SetLocalPosition(Vec3(0));
  currentIndex_ = 0;
}

// Serves both the entry and the closing of the app, so the two events carry the same label and
// record.
void GameHairSalonSceneManager::LogVisit(const std::string& event) {
  SceneVisitEvents::LogBeautyVisit(*pluginManager, event, "Hair salon_Entry", *gameRecord);
}

NUVO_COMPONENT(GameHairSalonSceneManager, SalonStations, plates, allItemAnima, nextItemAnima, BigPar, SmallPar,
               characterClips, materials, avatarCamera, MessryTrans);

}  // namespace nuvo
