/*
 * Lets the girl ask five boys for a seat until she reaches the one drawn at random, then starts
 * their date. Arrival makes the dolls in turn and opens the scene when they are dressed. A tap
 * runs through TapBoyAction, StartMoveTo, CameraMove, GirlSpeakChangeCamera and BoySpeak; a
 * refusal returns by CameraBack to SetDragState, while a yes goes to GotoSitDown and BeginDate.
 * isTalking keeps drags, taps and Update off the camera during that chain. PlayEnd takes
 * everything down and holds the scene's end until the passer-by can be removed.
 */
#include "minigames/stage/dates/GameSchoolSceneManger.h"

#include <cmath>

#include "characters/animation/DateChoosers.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Colliders.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "game/flow/GameMainController.h"
#include "game/flow/GestureSignals.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "game/widgets/LoadLevelButtons.h"
#include "minigames/stage/dates/SchoolBoys.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/ButtonSignals.h"

namespace nuvo {
namespace {

constexpr GameSceneId kScene = GameSceneId::School;
constexpr float kFade = 0.1f, kWalkTurn = 70;
const Vec3 kGirlArrival{5.768f, 0, 2.195f};
// Our hand bones are in metres and point down the arm, so the tray sits just beyond the palm.
const Vec3 kTrayInHand{0, -0.09f, 0.06f}, kTrayInHandTurn{0, 0, 0};
const Vec3 kTrayOnTable{-0.004f, -0.248f, -0.844f}, kTrayOnTableTurn{0, -19.36f, 1};
const Vec3 kFirstWalkGirlPlace{-15, 0, -0.3f};
// Our head bone is in metres, y up and z out of the face: his glasses sit at his eyes, before his face.
const Vec3 kGlassesOnHead{0, 0.125f, 0.24f}, kGlassesOnHeadTurn{0, 0, 0};

// Reads a list that may be shorter than the boys. An index outside it gives the fallback: callers
// pass the present position or angles to leave a thing where it is, and without one they get an
// empty value, such as a null Ref.
template <class T>
T At(const std::vector<T>& values, int index, T otherwise = {}) {
  return index >= 0 && index < int(values.size()) ? values[index] : otherwise;
}

void Show(const Ref<Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

// Takes the player's whole node, not just its clip, in or out of view.
void Show(const Ref<ClipPlayer>& player, bool shown) {
  if (player) player->GetNode().SetActive(shown);
}

/// Shows the node and plays its clip, if it has one of that name.
void ShowAndPlay(const Ref<ClipPlayer>& player, const std::string& clip) {
  if (!player) return;
  player->GetNode().SetActive(true);
  player->CrossFade(clip, 0);
}

/// Puts a prop into a hand or on a head: the bone is searched for below the doll.
void Attach(const Ref<Node>& prop, Node& doll, std::string_view bone, Vec3 position, Vec3 euler) {
  if (!prop) return;
  Ref<Node> found;
  doll.Search([&](Node& node) {
    if (node.name == bone) found = Ref<Node>(&node);
    return bool(found);
  });
  // When the doll has no such bone, the prop keeps its old parent and place.
  if (!found) return;
  // From here on the prop belongs to the doll's tree and moves with the bone. It must be taken off
  // again before a doll is removed if the prop is still needed.
  prop->SetParent(found.Get(), Keep::Local);
  prop->SetLocalPosition(position);
  prop->SetLocalEuler(euler);
}

/// The share of the way to its goal that the camera goes in a frame of that length.
float FollowShare(float seconds, float perSecond) { return std::clamp(seconds * perSecond, 0.0f, 1.0f); }

}  // namespace

// ---- Arrival

void GameSchoolSceneManger::OnRegister() {
  selectedIndex = gameRecord->IsFirstClickSchoolAnimation ? -2 : -1;
  rejectedCount = 0;
  isBegainDate = false;
  // A scene of the same id may have filled the bar before.
  gameData->SetSceneValue(kScene, 0);
  // Holds the loading until CreateBgGirlCharacter sends false, after the boys and the background
  // girls have been dressed.
  delayLoadLevelSignal->Dispatch(true);

  soundManager->StopSoundLayer(SoundLayer::Music);
  // The mute state has to be read before the hush, or RestoreSound would put back the hush instead
  // of what was set before.
  wasMainMuted_ = soundManager->IsLayerMuted(SoundLayer::Main);
  soundManager->HushSoundLayer(SoundLayer::Main, true);
  isHushed_ = true;
  // One finger drags the room; a second would fight it.
  Pointers::SetMultiTouch(false);

  // The upper end is left out, so this gives 0 to 4. That boy is the one who will say yes; the
  // bubble shown and the picture in the girl's bubble take the same index.
  randomBoyIndex = Random::Range(0, kBoys);
  Show(At(BubbleObjs, randomBoyIndex), true);
  if (girlBubbleTexture) girlBubbleTexture->sprite = At(boyImageTexture, randomBoyIndex);

  // With no main camera camera_ stays empty, and Update and both gesture handlers then do nothing.
  if (nuvo::Camera* camera = nuvo::Camera::Main()) camera_ = Ref<Node>(&camera->GetNode());
  nameButtonSignal->Listen(this, &GameSchoolSceneManger::ProcessNameButtonClick);
  giftGoldMoveFinishSignal->Listen(this, &GameSchoolSceneManger::SceneTimesAdd);

  if (InTutorial())
    pluginManager->LogEvent("First_Time_Flow_Go_To_School");
  else
    pluginManager->LogEvent("Scene_Entry", fmt::format("{}_Progress", gameData->sceneEntryType),
                            fmt::format("{}", int(gameRecord->CountClickNextTimes)));
  Run(InitCharacter());
  gameData->listSchoolOverCategory.clear();
  pluginManager->StartCurSceneDurationFlurry(kScene);
  pluginManager->SceneEntryFlurry(kScene);

  dragGestureSignal->Listen(this, &GameSchoolSceneManger::ProcessDragGesture);
  tapGestureSignal->Listen(this, &GameSchoolSceneManger::ProcessTapGesture);
  playModelAnimationSignal->Listen(this, &GameSchoolSceneManger::PlayModelAnimation);
  requestGiftSignal->Listen(this, &GameSchoolSceneManger::GameComplete);

  // During the tutorial the two buttons lead to the map, afterwards to the show.
  const GameSceneId onward = InTutorial() ? GameSceneId::Map : GameSceneId::Show;
  for (const auto& button : {GoDanceButton, GoDressButton})
    if (button) button->targetSceneId = onward;
  LogEntryType("Scene_Entry");
  mainController->SceneEndSignl.Listen(this, &GameSchoolSceneManger::PlayEnd);
}

// Makes the girl first, then the boys one after another, and last the passer-by and the background
// girls side by side. The scene opens at the end of the background girls' routine, so this chain
// decides how long the loading lasts.
Routine GameSchoolSceneManger::InitCharacter() {
  LogFlow("School_Girl_Initial_Position");
  girl_ = dressController->CreateMainCharacter(true);
  if (!girl_) co_return;
  Node& doll = *girl_->mCharacterTrans;
  // Her place and whether she was shown are noted before the school changes them, because PlayEnd
  // hands the same doll on.
  initPos = doll.LocalPosition();
  wasGirlShown_ = doll.IsActiveSelf();
  doll.SetActive(true);
  girl_->mCharacterRootTrans->SetLocalPosition(Vec3(0));
  girl_->mCharacterRootTrans->SetLocalRotation(kNoRotation);
  doll.SetLocalPosition(kGirlArrival);
  doll.SetLocalRotation(kNoRotation);
  for (const auto& clip : characterClips) doll.GetOrAdd<ClipPlayer>()->AddClip(clip, clip->name);
  girlAnimation_ = doll.Add<NVCharacterAnimation>();
  girlAnimation_->SetAnimationData(std::make_shared<SchoolGirlAnimationData>());
  girlAnimation_->PlayAnimation(
      *PickClip({&gameData->CA_Schoole_Pose1_01, &gameData->CA_Schoole_Pose1_02, &gameData->CA_Schoole_Pose1_03}),
      kFade);
  // The tray stays in her left hand until GotoSitDown moves it to the table.
  if (canpanAnimation)
    Attach(Ref<Node>(&canpanAnimation->GetNode()), doll, "Bip001 L Hand", kTrayInHand, kTrayInHandTurn);

  co_await girl_->WaitForClothes();
  co_await CreateBoyCharacter();
  // This routine loops until the scene is left, so it is started and not awaited. Waiting for it
  // would hold up the background girls and with them the opening of the scene.
  Run(CreateGirlWalkAnimation(), "WalkGirl");
  Run(CreateBgGirlCharacter());
}

// The index must lie within 0 to kBoys - 1, as it is not checked. The array holds pointers, so the
// clip lists are not copied.
const std::vector<std::shared_ptr<Clip>>& GameSchoolSceneManger::BoyClips(int index) const {
  const std::array<const std::vector<std::shared_ptr<Clip>>*, kBoys> all{
      &boyCharacterClips_0, &boyCharacterClips_1, &boyCharacterClips_2, &boyCharacterClips_3, &boyCharacterClips_4};
  return *all[index];
}

Routine GameSchoolSceneManger::CreateBoyCharacter() {
  for (int i = 0; i < kBoys; ++i) {
    // One index ties together the slot, the clip list, the entry in boys_, the bubble, the stool
    // and the pose lists, so reordering one means reordering the others.
    const SchoolBoySlot& slot = SchoolBoys::Slot(i);
    Boy& boy = boys_[i];
    boy.controller = boyDressController->CreateNewCharaterTrans(fmt::format("BoyCharacter_{}", i), slot.type);
    // A boy who could not be made leaves his entry empty, and the later steps test for that before
    // they use him.
    if (!boy.controller) continue;
    Node& doll = *boy.controller->mCharacterTrans;
    // The doll stays at zero and its parent carries the place and turn, so SetBoyDatePos can seat
    // him by moving the parent alone.
    doll.SetLocalPosition(Vec3(0));
    if (Ref<Node> shadow = doll.FindChild("doll_yinying(Clone)")) shadow->SetActive(false);
    for (const auto& clip : BoyClips(i)) doll.GetOrAdd<ClipPlayer>()->AddClip(clip, clip->name);
    boy.animation = doll.Add<NVCharacterAnimation>();
    if (Ref<Node> holder = doll.Parent()) {
      holder->SetLocalPosition(slot.holderPosition);
      holder->SetLocalEuler({0, slot.holderTurn, 0});
    }
    boy.animation->SetAnimationData(SchoolBoys::MakeChooser(slot.type));
    boy.animation->PlayAnimation(SchoolBoys::Clips(slot.type).stand_01, kFade);
    if (slot.wears) boy.controller->RequestNewClothByDesign(slot.wears, false);
    // Waiting inside the loop dresses one boy at a time.
    co_await boy.controller->WaitForClothes();
  }
}

Routine GameSchoolSceneManger::CreateBgGirlCharacter() {
  // isLeaving_ is read again after each wait, so no further girl is made once the scene is ending.
  for (int i = 0; i < GirlCount && !isLeaving_; ++i) {
    Ref<GameCharacterController> girl = dressController->CreateNewCharaterTrans(fmt::format("BgGirl{}", i));
    if (!girl) continue;
    Node& doll = *girl->mCharacterTrans;
    for (const auto& clip : BgGirlCharacterClips) doll.GetOrAdd<ClipPlayer>()->AddClip(clip, clip->name);
    if (Ref<Node> holder = doll.Parent()) {
      // There are two places, one for index 0 and one for the rest, so a third girl would stand
      // exactly where the second does.
      holder->SetLocalPosition(i == 0 ? Vec3(3.362f, 0, -2.022f) : Vec3(2.716f, 0, -2.022f));
      holder->SetLocalEuler({0, i == 0 ? 84.6f : -171.58f, 0});
    }
    Ref<NVCharacterAnimation> animation = doll.Add<NVCharacterAnimation>();
    animation->SetAnimationData(std::make_shared<SchoolOtherGirlAnimationData>());
    animation->PlayAnimation(gameData->CA_Schoole_BgGirl_talk_stanby, kFade);
    girl->RandomCharacterDress(false);
    // Listed before the wait for her clothes, so that PlayEnd also finds and removes a girl who is
    // still being dressed.
    bgGirls_.push_back({girl, animation});
    co_await girl->WaitForClothes();
  }
  // The scene may have begun to end during the last wait, and then it must not be opened any more.
  if (isLeaving_) co_return;
  delayLoadLevelSignal->Dispatch(false);
  OnSceneReady();
}

void GameSchoolSceneManger::OnSceneReady() {
  soundManager->PlaySound(CustomSoundMapping::Map().DateBgMusic, SoundLayer::Music, true);
  RestoreSound();
  Run(MapEnterMove());
  Show(_sceneTransition, false);
}

void GameSchoolSceneManger::RestoreSound() {
  // The exchange makes this act once per hush, so OnSceneReady, PlayEnd and OnUnRegister can each
  // call it in whatever order they come.
  if (!std::exchange(isHushed_, false) || !soundManager) return;
  // Puts back the earlier state instead of simply unmuting: a layer that was muted on arrival
  // stays muted.
  soundManager->HushSoundLayer(SoundLayer::Main, wasMainMuted_);
}

Routine GameSchoolSceneManger::MapEnterMove() {
  co_await mainController->UntilSceneChanged();
  // Update would pull the camera toward mLerpPosX against the opening pan, so dragging is off
  // until the pan is done.
  IsCanDrag = false;
  if (camera_) MoveAxisTo(camera_, Space::Local, Axis::X, maxY, 3.5f);
  co_await Seconds(3.5f);
  Show(ArrowObj, true);
  if (girlBubbleTexture) Show(girlBubbleTexture->GetNode().Parent(), true);
  // Where the pan goes, not where the camera is: the timer may end in the frame before the pan's last step.
  mLerpPosX = maxY;
  IsCanDrag = true;
}

// ---- The camera and the boys

void GameSchoolSceneManger::Update() {
  // Each frame goes a share of the remaining way, so the camera slows as it nears its goal. With a
  // share of 0.1 and 2 units to go it moves 0.2, then 0.18. While isTalking is set, the talk's own
  // moves have the camera.
  if (!IsCanDrag || isTalking || !camera_) return;
  Vec3 position = camera_->LocalPosition();
  position.x += (mLerpPosX - position.x) * FollowShare(Time::Delta(), mBackSpeed);
  camera_->SetLocalPosition(position);
}

void GameSchoolSceneManger::ProcessDragGesture(const DragGesture& gesture) {
  if (!IsCanDrag || isTalking || !camera_) return;
  switch (gesture.phase) {
    case GesturePhase::Started:
      Show(ArrowObj, false);
      // The start brings the finger's move until it was told from a tap: on a long frame, all of it.
      [[fallthrough]];
    case GesturePhase::Updated: {
      // A longer frame takes the camera a larger share of the way to its goal, so the goal is set for the camera to go
      // as far for a finger's move as it did on frames of 1/60 s, whatever the frame's length.
      const float share = FollowShare(Time::Delta(), mBackSpeed);
      // A frame of no length gives a share of 0, which the next lines would divide by.
      if (share <= 0) return;
      constexpr float kReference = Engine::kFrameSeconds;
      // With mBackSpeed at 6 the share is 0.1 on a 1/60 s frame and 0.2 on a 1/30 s frame. The
      // goal is then set half as far away and the camera covers twice the share of it, so a
      // finger's move carries it equally far on both.
      const float perUnit = kReference * Speed * FollowShare(kReference, mBackSpeed) / share;
      // The camera looks back along z, so the world runs the other way across the screen.
      mLerpPosX = std::clamp(camera_->LocalPosition().x + gesture.deltaMove.x * perUnit, -maxX - 0.6f, maxY + 0.6f);
      return;
    }
    case GesturePhase::Ended:
      // During a drag the goal may pass either limit by 0.6. Letting go pulls it back inside, and
      // Update glides the camera there: with maxX at 3, a goal of -3.6 becomes -3.
      mLerpPosX = std::clamp(mLerpPosX, -maxX, maxY);
  }
}

void GameSchoolSceneManger::ProcessTapGesture(const TapGesture& tap) {
  if (InMove || isTalking || !IsCanDrag || !camera_) return;
  nuvo::Camera* camera = camera_->Get<nuvo::Camera>().Get();
  if (!camera) return;
  const std::optional<RayHit> hit = Raycast(camera->ScreenPointToRay(tap.position), 10000, camera->cullingMask);
  // Once the date has begun, the boys and the bubble no longer answer taps.
  if (!hit || !hit->collider || isBegainDate) return;
  const std::string& name = hit->collider->GetNode().name;
  if (name.find("Boy_Collider_") != std::string::npos) {
    soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
    TapBoyAction(name);
  } else if (name == "tip_bubble_01") {
    soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
    // The bubble stands for the drawn boy. TapBoyAction just looks for a digit, so his bare index
    // does the same work as the name of a collider.
    TapBoyAction(fmt::format("{}", randomBoyIndex));
  }
}

void GameSchoolSceneManger::TapBoyAction(const std::string& name) {
  Show(ArrowObj, false);
  LogFlow("School_Girl_Initial_Position");
  // Locks dragging, taps and Update from here on. SetDragState lifts the lock after a refusal;
  // after a yes it stays on for the date.
  isTalking = true;
  // StartMoveTo first brings the camera to the view belonging to the boy asked before, so his
  // index is kept before it is replaced.
  previousBoyIndex = currentBoyIndex;
  // The first digit found decides, counting up from 0: "Boy_Collider_3" gives 3. A name without a
  // fitting digit keeps the last boy and the last goal. The test reads single digits, so it cannot
  // tell apart ten boys or more.
  for (int i = 0; i < kBoys; ++i)
    if (name.find(char('0' + i)) != std::string::npos) {
      currentBoyIndex = i;
      mEndPosX = SchoolBoys::Slot(i).girlStopX;
      break;
    }
  Show(At(BubbleObjs, randomBoyIndex), false);
  if (girlBubbleTexture) Show(girlBubbleTexture->GetNode().Parent(), false);
  Run(StartMoveTo(), "StartMoveTo");
}

Routine GameSchoolSceneManger::StartMoveTo() {
  if (!girl_) co_return;
  Ref<Node> doll = girl_->mCharacterTrans;
  InMove = true;
  const float startX = doll->LocalPosition().x;
  const float offset = mEndPosX - startX;
  // She walks one unit a second, so the distance serves as the time: from 5.768 to 2.768 takes 3
  // seconds.
  const float seconds = std::abs(offset);
  // She already stands at his place, as when the same boy is asked twice, so the walk is left out
  // and the talk begins at once.
  if (seconds < 0.1f) {
    InMove = false;
    girlAnimation_->PlayAnimation(gameData->CA_Schoole_Talk_Stand, kFade);
    CameraMove();
    PlayBoyTurnAnimation();
    co_return;
  }
  // Each move is waited for itself, not for a timer of its length, which may end in the frame before its last step:
  // the walk's camera goes on from where this one stops.
  co_await MoveAxisTo(camera_, Space::Local, Axis::X, At(poses.cameraPosLookGril, previousBoyIndex), 2,
                      Ease::InOutQuad);
  girlAnimation_->PlayAnimation(mEndPosX > startX ? gameData->CA_Schoole_Walk_zhuanshen : gameData->CA_Schoole_Walk,
                                kFade);
  // Our walk is done on the spot, so she turns the way she goes; she stands square again when she arrives.
  doll->SetLocalEuler({0, mEndPosX > startX ? kWalkTurn : -kWalkTurn, 0});
  // Begun together and as long, they end in the same frame.
  MoveAxisTo(doll, Space::Local, Axis::X, mEndPosX, seconds);
  // The camera covers the same offset in the same time as the girl, so she keeps her place in the
  // picture. Its start is read here, after the first move has ended.
  co_await MoveAxisTo(camera_, Space::Local, Axis::X, camera_->LocalPosition().x + offset, seconds);
  doll->SetLocalRotation(kNoRotation);
  girlAnimation_->PlayAnimation(gameData->CA_Schoole_Talk_Stand, kFade);
  PlayBoyTurnAnimation();
  CameraMove();
  InMove = false;
}

void GameSchoolSceneManger::PlayBoyTurnAnimation() {
  const Boy& boy = boys_[currentBoyIndex];
  if (boy.animation)
    boy.animation->PlayAnimation(SchoolBoys::Clips(SchoolBoys::Slot(currentBoyIndex).type).zhuanshen, kFade);
}

void GameSchoolSceneManger::CameraMove() {
  // CameraBack needs this depth and turn after a refusal, so they are saved before the moves below
  // change them.
  InitCameraMovePos = camera_->LocalPosition();
  InitCameraMoveRotate = camera_->LocalRotation();
  // The pose packs two things into one vector: x and z are the place to go to, and y is the turn
  // in degrees, not a height.
  const Vec3 target = At(poses.CameraPostion, currentBoyIndex, camera_->LocalPosition());
  // It swings sideways ahead of its way in, so that the boy comes into view before the camera nears him.
  RotateTo(camera_, Space::Local, {camera_->LocalEuler().x, target.y, 0}, 1.5f, Ease::InOutQuad);
  MoveAxisTo(camera_, Space::Local, Axis::X, target.x, 1.5f, Ease::OutQuad);
  // The three moves last 1.5 seconds alike, so the end of this one stands for the end of them all
  // and starts the talk.
  MoveAxisTo(camera_, Space::Local, Axis::Z, target.z, 1.5f, Ease::InOutQuad).OnComplete([this] {
    Run(GirlSpeakChangeCamera(0.5f), "GirlSpeakChangeCamera");
  });
}

Routine GameSchoolSceneManger::GirlSpeakChangeCamera(float seconds) {
  co_await Seconds(seconds);
  // Saved after the wait, with the camera at rest before the boy. The shot of the girl is a cut,
  // and this pose is what it cuts back to.
  const Vec3 savedPosition = camera_->LocalPosition();
  const Quat savedRotation = camera_->LocalRotation();
  camera_->SetLocalPosition(At(poses.GirlCameraPostion, currentBoyIndex, savedPosition));
  camera_->SetLocalEuler(At(poses.GirlCameraRotation, currentBoyIndex, camera_->LocalEuler()));
  co_await Seconds(0.5f);
  girlAnimation_->PlayAnimation(gameData->CA_Schoole_Talk01, kFade);
  co_await girlAnimation_->UntilPlayed(gameData->CA_Schoole_Talk01);
  ShowAndPlay(girChairBubbleObj, "GirlBubbleOpen");
  girlAnimation_->PlayAnimation(gameData->CA_Schoole_Talk02, kFade);
  // The boy who will say yes is seated while the camera looks at the girl, so his jump to the
  // chair is not seen and he already sits when it cuts back. A boy who will refuse stays as he is.
  if (currentBoyIndex == randomBoyIndex) {
    SetBoyDatePos();
    SetPropsState();
  }
  co_await girlAnimation_->UntilPlayed(gameData->CA_Schoole_Talk02);
  if (girChairBubbleObj) girChairBubbleObj->CrossFade("GirlBubbleClose", 0);
  co_await Seconds(1);
  Show(girChairBubbleObj, false);
  camera_->SetLocalPosition(savedPosition);
  camera_->SetLocalRotation(savedRotation);
  Run(BoySpeak(), "BoySpeak");
}

void GameSchoolSceneManger::SetBoyDatePos() {
  const int i = randomBoyIndex;
  Boy& boy = boys_[i];
  if (!boy.controller) return;
  // He changes from his school chooser to the date's, so his answers at the table come from the
  // restaurant clips.
  boy.animation->SetAnimationData(std::make_shared<BoyRestaurantAnimationData>());
  boy.animation->PlayAnimation(gameData->CA_Restaurant_Boy_Standby_01, kFade);
  if (Ref<Node> holder = boy.controller->mCharacterTrans->Parent()) {
    holder->SetLocalPosition(At(poses.boySitDownPos, i, holder->LocalPosition()));
    holder->SetLocalEuler(At(poses.boySitDownRotation, i, holder->LocalEuler()));
  }
  // Boy 0 wears his glasses at the table. Their own clip is stopped first, then they are hung on
  // his head bone to follow it.
  if (i == 0 && glassesAnimation) {
    glassesAnimation->Stop();
    Attach(Ref<Node>(&glassesAnimation->GetNode()), *boy.controller->mCharacterTrans, "Bip001 Head", kGlassesOnHead,
           kGlassesOnHeadTurn);
  }
}

void GameSchoolSceneManger::SetPropsState() {
  const int i = randomBoyIndex;
  // Ordered by the boy's index. For boy 0 it is the computer that goes, while his glasses stay
  // with him.
  const std::array<Ref<Node>, kBoys> props{
      computerPropObj, huabanAnimation ? Ref<Node>(&huabanAnimation->GetNode()) : Ref<Node>(),
      phoneAnimation ? Ref<Node>(&phoneAnimation->GetNode()) : Ref<Node>(),
      musicainAnimation ? Ref<Node>(&musicainAnimation->GetNode()) : Ref<Node>(),
      basketballAnimation ? Ref<Node>(&basketballAnimation->GetNode()) : Ref<Node>()};
  Show(props[i], false);
  if (Ref<Node> stool = At(StoolObjs, i)) {
    stool->SetLocalPosition(At(poses.StoolPos, i, stool->LocalPosition()));
    stool->SetLocalEuler(At(poses.StoolRotation, i, stool->LocalEuler()));
  }
}

Routine GameSchoolSceneManger::BoySpeak() {
  const Boy& boy = boys_[currentBoyIndex];
  const SchoolBoyClips clips = SchoolBoys::Clips(SchoolBoys::Slot(currentBoyIndex).type);
  Ref<Node> bubble = boyBubbleObj ? Ref<Node>(&boyBubbleObj->GetNode()) : Ref<Node>();
  // The bubble carries two signs, "no" and "dengzi", and each branch below switches one on and the
  // other off.
  const auto mark = [&](const char* child, bool shown) {
    if (bubble) Show(bubble->FindChild(child), shown);
  };
  // The answer was settled in OnRegister: whoever is not the drawn boy refuses, is counted for the
  // report in BeginDate, and the girl may try again.
  if (currentBoyIndex != randomBoyIndex) {
    LogFlow("School_Girl_Rejected");
    ++rejectedCount;
    ShowAndPlay(boyBubbleObj, "BoyBubble_Opne");
    mark("no", true);
    mark("dengzi", false);
    if (bubble) bubble->SetLocalPosition(At(poses.chairBubblePos, currentBoyIndex, bubble->LocalPosition()));
    if (boy.animation) {
      boy.animation->PlayAnimation(clips.ShakeHead, kFade);
      // His shaking of the head sets how long the bubble stays open; without a boy to animate, one
      // second takes its place.
      co_await boy.animation->UntilPlayed(clips.ShakeHead);
    } else {
      co_await Seconds(1);
    }
    if (boyBubbleObj) boyBubbleObj->CrossFade("BoyBubble_Close", 0);
    CameraBack();
  } else {
    mark("no", false);
    mark("dengzi", true);
    if (bubble) bubble->SetLocalPosition(At(poses.chairBubbleSitPos, currentBoyIndex, bubble->LocalPosition()));
    GotoSitDown();
  }
}

void GameSchoolSceneManger::CameraBack() {
  const Boy& boy = boys_[currentBoyIndex];
  if (boy.animation)
    boy.animation->PlayAnimation(SchoolBoys::Clips(SchoolBoys::Slot(currentBoyIndex).type).huishen, kFade);
  girlAnimation_->PlayAnimation(
      *PickClip({&gameData->CA_Schoole_Pose1_01, &gameData->CA_Schoole_Pose1_02, &gameData->CA_Schoole_Pose1_03}),
      kFade);
  // The x comes from the slot, so the room is shown from a place chosen for this boy. The height
  // was not changed on the way in, and the depth goes back to what CameraMove saved.
  const Vec3 back{SchoolBoys::Slot(currentBoyIndex).cameraXAfterRefusal, camera_->LocalPosition().y,
                  InitCameraMovePos.z};
  // Dragging is given back when the move has ended, not before, or Update would work against it.
  MoveLocalTo(camera_, back, 1.5f, Ease::InOutQuad).OnComplete([this] { SetDragState(); });
  RotateTo(camera_, Space::Local, ToEuler(InitCameraMoveRotate), 1.5f, Ease::InOutQuad);
}

void GameSchoolSceneManger::SetDragState() {
  // The drag's goal dates from before the talk. It must become the camera's present place before
  // isTalking is cleared, or Update would slide the camera back to the old goal.
  mLerpPosX = camera_->LocalPosition().x;
  if (girlBubbleTexture)
    if (Ref<Node> holder = girlBubbleTexture->GetNode().Parent()) {
      Vec3 position = holder->LocalPosition();
      // The girl's bubble moves along the room to the place set for the boy who has just refused.
      position.x = At(poses.girlBubbleTexturePosX, currentBoyIndex, position.x);
      holder->SetLocalPosition(position);
      holder->SetActive(true);
    }
  Show(At(BubbleObjs, randomBoyIndex), true);
  isTalking = false;
}

void GameSchoolSceneManger::GotoSitDown() {
  Node& doll = *girl_->mCharacterTrans;
  if (Ref<Node> table = Node::Find("canpan")) {
    // The table takes over the girl's own place and turn, so it fits wherever she stopped for this
    // boy.
    table->SetLocalPosition(doll.LocalPosition());
    table->SetLocalRotation(doll.LocalRotation());
    if (canpanAnimation) {
      // The tray passes from her hand to the table, so it no longer follows the movements of her
      // arm.
      canpanAnimation->GetNode().SetParent(table.Get(), Keep::Local);
      canpanAnimation->GetNode().SetLocalPosition(kTrayOnTable);
      canpanAnimation->GetNode().SetLocalEuler(kTrayOnTableTurn);
    }
  }
  dateChooser_ = std::make_shared<RestaurantAnimationData>();
  girlAnimation_->SetAnimationData(dateChooser_);
  girlAnimation_->PlayAnimation(gameData->CA_Restaurant_Standy_01, kFade);
  // The camera cuts straight to the view of the table, without a move.
  camera_->SetLocalPosition(At(poses.dateCameraPos, currentBoyIndex, camera_->LocalPosition()));
  camera_->SetLocalEuler(At(poses.dateCameraRotation, currentBoyIndex, camera_->LocalEuler()));
  BeginDate();
}

void GameSchoolSceneManger::BeginDate() {
  LogFlow("School_Date_Start", "count_rejects", fmt::format("{}", rejectedCount));
  isBegainDate = true;
  ShowAndPlay(StarAni, "StarAni");
  Show(DialogButton, true);
  Run(OpenDialogButton(), "OpenDialogButton");
  // The other boys are hidden and not removed; PlayEnd removes the five together.
  for (int i = 0; i < kBoys; ++i)
    if (i != randomBoyIndex && boys_[i].controller) boys_[i].controller->mCharacterTrans->SetActive(false);
  // Pairs a prop with its owner's index. The chosen boy's own is passed over: the glasses stay on
  // boy 0, and the others were already hidden by SetPropsState.
  const std::array<std::pair<int, Ref<ClipPlayer>>, 4> props{
      {{0, glassesAnimation}, {1, huabanAnimation}, {3, musicainAnimation}, {4, basketballAnimation}}};
  for (const auto& [owner, prop] : props)
    if (owner != randomBoyIndex) Show(prop, false);
  // The passer-by's parent is lowered by 100 instead of being switched off. Her crossing goes on
  // down there, as she is placed relative to it.
  if (Ref<Node> walkers = Node::Find("WalkGirl")) walkers->SetLocalPosition({0, -100, 0});
  for (const BgGirl& girl : bgGirls_)
    if (girl.controller) girl.controller->mCharacterTrans->SetActive(false);
}

Routine GameSchoolSceneManger::OpenDialogButton() {
  co_await Seconds(2);
  // Opens the choices by itself, through the same handler that a press of the button would reach.
  ProcessNameButtonClick("Dialog");
}

// Keeps loose props in step with the clip a doll plays. A clip with a cue moves its prop; without
// one, the boy's funny face is the one clip that still brings a prop.
void GameSchoolSceneManger::PlayModelAnimation(const NVAnimationData& clip) {
  if (const SchoolPropCue* cue = SchoolBoys::PropCueFor(clip.AnimName)) {
    // The cue's prop value is used as the index here, so this order must match the order of
    // SchoolProp.
    const std::array<Ref<ClipPlayer>, 5> props{glassesAnimation, huabanAnimation, phoneAnimation, musicainAnimation,
                                               basketballAnimation};
    const Ref<ClipPlayer>& prop = props[int(cue->prop)];
    if (!prop) return;
    if (cue->prop == SchoolProp::Glasses && clip.AnimName == gameData->CA_School_Nerd_huishen.AnimName) {
      // Back to where his glasses are while he stands at his place.
      if (Ref<Node> place = Node::Find("yanjing")) {
        prop->GetNode().SetParent(place.Get(), Keep::Local);
        prop->GetNode().SetLocalPosition(Vec3(0));
        prop->GetNode().SetLocalRotation(kNoRotation);
      }
      prop->Play(cue->propClip);
    } else if (cue->prop == SchoolProp::Glasses && clip.AnimName == gameData->CA_School_Nerd_zhuanshen.AnimName) {
      // As he turns, the glasses leave their own clip and follow his head; the branch above gives
      // them back to their place when he turns away again.
      prop->Stop();
      if (boys_[0].controller)
        Attach(Ref<Node>(&prop->GetNode()), *boys_[0].controller->mCharacterTrans, "Bip001 Head", kGlassesOnHead,
               kGlassesOnHeadTurn);
    } else {
      prop->CrossFade(cue->propClip, 0.3f);
    }
    return;
  }
  if (clip.AnimName != gameData->CA_Restaurant_Boy_Face.AnimName || !BoyMakeFacePropsAniamtion) return;
  const Boy& boy = boys_[randomBoyIndex];
  // The face prop belongs to the date, so the clip does nothing here before the date has begun.
  if (!isBegainDate || !boy.controller) return;
  if (Ref<Node> holder = BoyMakeFacePropsAniamtion->GetNode().Parent())
    if (Ref<Node> boyHolder = boy.controller->mCharacterTrans->Parent()) {
      // The prop's parent is set to the boy's place and turn each time, because where he sits
      // depends on which boy was drawn.
      holder->SetLocalPosition(boyHolder->LocalPosition());
      holder->SetLocalRotation(boyHolder->LocalRotation());
    }
  BoyMakeFacePropsAniamtion->GetNode().SetActive(true);
  BoyMakeFacePropsAniamtion->CrossFade("BoyFace", 0);
}

// ---- Leaving

void GameSchoolSceneManger::PlayEnd(GameSceneId) {
  // Two flags work together: isLeaving_ ends the loops that make dolls, and DelaySceneEndSignal
  // holds the scene until DelayDestoryWalkGirlAssets lets it go.
  isLeaving_ = true;
  mainController->DelaySceneEndSignal = true;
  // Nothing of the date goes on while the scene ends: not the boys still being made, nor a talk half spoken.
  StopAllRoutines();
  // Stopping the routines is not enough, since the end of a camera move starts a new one:
  // CameraMove would still lead into GirlSpeakChangeCamera.
  if (camera_) CancelTweens(camera_.Get());
  for (int i = 0; i < kBoys; ++i)
    if (boys_[i].controller) {
      boys_[i].controller->ClearDressupStatusRef();
      boyDressController->RemoveCharacterController(boys_[i].controller->selfCharacterName);
    }
  for (const BgGirl& girl : bgGirls_)
    if (girl.controller) {
      girl.controller->ClearDressupStatusRef();
      dressController->RemoveCharacterController(girl.controller->selfCharacterName);
    }
  isBegainDate = false;
  rejectedCount = 0;
  pluginManager->EndCurSceneDurationFlurry(kScene);
  dressController->mCurCharacterController = dressController->mCharacterController;
  // Unless the date was reached, the tray hangs on the girl's hand, and as her doll stays in use
  // it would go with her into the next scene.
  if (canpanAnimation) canpanAnimation->GetNode().Destroy();
  if (girl_) {
    Node& doll = *girl_->mCharacterTrans;
    // Her walk may still be running and would carry her off again after her place is restored.
    CancelTweens(&doll);
    doll.SetLocalPosition(initPos);
    doll.SetLocalRotation(kNoRotation);
    doll.SetActive(wasGirlShown_);
    if (girlAnimation_) girlAnimation_->DestroyComponent();
    if (Ref<ClipPlayer> player = doll.Get<ClipPlayer>()) {
      player->Stop();
      for (const auto& clip : characterClips) player->RemoveClip(clip->name);
    }
  }
  girl_ = {};
  gameData->SetSceneValue(kScene, 0);
  RestoreSound();
  Pointers::SetMultiTouch(true);
  // Started after StopAllRoutines, which would otherwise have ended it and left the scene's end
  // held.
  Run(DelayDestoryWalkGirlAssets());
}

Routine GameSchoolSceneManger::DelayDestoryWalkGirlAssets() {
  // She may still be loading, or not be made yet: either way the scene change must go on.
  if (walkGirl_) {
    // walkGirl_ is tested inside the wait and once more after it, because she may be gone by the
    // time it ends.
    co_await Until([this] { return !walkGirl_ || walkGirl_->IsAllClothReady(); }, walkGirl_->ClothesBound());
    if (walkGirl_) {
      // The crossing moves her node on its own, so it is cancelled before the node goes away.
      CancelTweens(walkGirl_->mCharacterTrans.Get());
      walkGirl_->CleanAllDressupRef();
      dressController->RemoveCharacterController(walkGirl_->selfCharacterName);
    }
  }
  mainController->DelaySceneEndSignal = false;
}

void GameSchoolSceneManger::OnUnRegister() {
  // The scene can end without its end signal when the game shuts down.
  RestoreSound();
  Pointers::SetMultiTouch(true);
  // If the wait for the passer-by was cut off, nobody else here would lift the delay that PlayEnd
  // set.
  if (mainController && mainController->DelaySceneEndSignal && isLeaving_) mainController->DelaySceneEndSignal = false;
}

// ---- The passer-by

Routine GameSchoolSceneManger::CreateGirlWalkAnimation() {
  // Each round is one crossing by a newly dressed girl: the last one is removed, the next starts
  // at her place, takes over the tray and walks to the other side.
  while (!isLeaving_) {
    Vec3 place = kFirstWalkGirlPlace;
    if (walkGirl_) {
      place = walkGirl_->mCharacterTrans->LocalPosition();
      // Her tray goes to the next girl, so it must not leave with her.
      if (WalkGirlCanpanAnimation) WalkGirlCanpanAnimation->GetNode().SetParent(nullptr, Keep::Local);
      walkGirl_->CleanAllDressupRef();
      dressController->RemoveCharacterController(walkGirl_->selfCharacterName);
      walkGirl_ = {};
      co_await NextFrame();
    }
    walkGirl_ = dressController->CreateNewCharaterTrans("Temp01");
    // Done before the test for null, so the main girl is the current doll whether or not this one
    // could be made.
    dressController->mCurCharacterController = dressController->mCharacterController;
    if (!walkGirl_) co_return;
    Node& doll = *walkGirl_->mCharacterTrans;
    if (Ref<Node> holder = doll.Parent()) {
      if (Ref<Node> street = Node::Find("WalkGirl")) holder->SetParent(street.Get(), Keep::Local);
      holder->SetLocalPosition(Vec3(0));
    }
    doll.SetLocalPosition(place);
    Ref<ClipPlayer> player = doll.GetOrAdd<ClipPlayer>();
    for (const auto& clip : WalkGirlClip) player->AddClip(clip, clip->name);
    if (WalkGirlCanpanAnimation)
      Attach(Ref<Node>(&WalkGirlCanpanAnimation->GetNode()), doll, "Bip001 L Hand", kTrayInHand, kTrayInHandTurn);
    // This gives 2 to 5, which sets both the length of the walk, 24 to 27 seconds, and how far
    // past 11 it goes.
    const int d = Random::Range(2, 6);
    walkGirl_->RandomCharacterDress(false);
    // Crossings end at 13 to 16 on one side and -13 to -16 on the other, so testing against 11
    // makes them alternate. The first girl starts at -15 and goes right; with d at 3 she reaches
    // 14 after 25 seconds, and the next one turns back from there.
    const bool toTheRight = place.x < 11;
    doll.SetLocalEuler({0, toTheRight ? 90.0f : -90.0f, 0});
    player->CrossFade("classroom_walk", 0.1f);
    // Looped so that the steps last for the whole crossing.
    if (ClipState* state = player->Find("classroom_walk")) state->wrapMode = WrapMode::Loop;
    const float seconds = float(d + 22);
    // The next girl starts where this one ends her crossing.
    co_await MoveAxisTo(walkGirl_->mCharacterTrans, Space::Local, Axis::X, toTheRight ? float(d + 11) : float(-11 - d),
                        seconds);
  }
}

// ---- Small things

bool GameSchoolSceneManger::InTutorial() const { return gameRecord->flowStatus != FlowStatus::None; }

// In the tutorial an event is sent twice, so "School_Girl_Rejected" goes out as
// "First_Time_Flow_School_Girl_Rejected" and under its plain name.
void GameSchoolSceneManger::LogFlow(const std::string& event) {
  if (InTutorial()) pluginManager->LogEvent("First_Time_Flow_" + event);
  pluginManager->LogEvent(event);
}

void GameSchoolSceneManger::LogFlow(const std::string& event, const std::string& name, const std::string& value) {
  if (InTutorial()) pluginManager->LogEvent("First_Time_Flow_" + event, name, value);
  pluginManager->LogEvent(event, name, value);
}

void GameSchoolSceneManger::LogEntryType(const std::string& event) {
  using enum EntryFromType;
  // Arrival by the done button replaces this value with one that tells the tutorial ("1_") from
  // later visits ("2_"). An entry type not named below sends no event.
  std::string parameter, value = "Cafeteria_unlocked";
  switch (gameData->entryType) {
    case Done:
      parameter = "From_Done_Click";
      value = InTutorial() ? "1_Cafeteria_unlocked" : "2_Cafeteria_unlocked";
      break;
    case Map:
      parameter = "From_Map_Click";
      break;
    case Phone:
      parameter = "From_Phone_Click";
      break;
    case Bubble:
      parameter = "From_Thought_Bubble_Click";
      break;
    default:
      return;
  }
  pluginManager->LogEvent(event, parameter, value);
}

void GameSchoolSceneManger::ReportAppClosed() {
  // The app can close when the plugin manager is already gone, and then nothing can be sent.
  if (!pluginManager) return;
  LogEntryType("App_Closed");
  // The progress event is kept to play after the tutorial, as it is in OnRegister.
  if (!InTutorial())
    pluginManager->LogEvent("App_Closed", fmt::format("{}_Progress", gameData->sceneEntryType),
                            fmt::format("{}", int(gameRecord->CountClickNextTimes)));
}

NUVO_RECORD(SchoolPoses, CameraPostion, GirlCameraPostion, GirlCameraRotation, dateCameraPos, dateCameraRotation,
            GirlWinkCameraPos, GirlWinkCameraRotation, BoyWinkCameraPos, BoyWinkCameraRotation, boySitDownPos,
            boySitDownRotation, StoolPos, StoolRotation, chairBubblePos, chairBubbleSitPos, GirlHeartParticlePostion,
            BoyHeartParticlePostion, cameraPosLookGril, girlBubbleTexturePosX);
NUVO_COMPONENT(GameSchoolSceneManger, Speed, maxX, maxY, mBackSpeed, GirlCount, characterClips, boyCharacterClips_0,
               boyCharacterClips_1, boyCharacterClips_2, boyCharacterClips_3, boyCharacterClips_4, BgGirlCharacterClips,
               WalkGirlClip, glassesAnimation, huabanAnimation, phoneAnimation, musicainAnimation, basketballAnimation,
               canpanAnimation, WalkGirlCanpanAnimation, BoyMakeFacePropsAniamtion, computerPropObj, poses, BubbleObjs,
               StoolObjs, GraySceneObjects, boyImageTexture, girlBubbleTexture, boyBubbleObj, girChairBubbleObj,
               girlTalkBubble, boyTalkBubble, buttonPanel, StarAni, bubbleDailogObj, DialogButton, tip, ArrowObj,
               dateHeartObj, GirlPar, BoyPar, _sceneTransition, boyNameText, GoDanceButton, GoDressButton);

}  // namespace nuvo
