// The date at the boy's table: the action panel, his answers, the coins and the invitation.
#include <algorithm>

#include "characters/animation/DateChoosers.h"
#include "characters/dressing/GameBoyCharacterController.h"
#include "characters/dressing/GameCharacterController.h"
#include "engine/core/Random.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/ui/Label.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/platform/GamePluginManager.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"
#include "game/rewards/RewardSignals.h"
#include "game/texts/GameLocalization.h"
#include "minigames/stage/dates/DateReaction.h"
#include "minigames/stage/dates/GameSchoolSceneManger.h"
#include "minigames/stage/dates/SchoolBoys.h"
#include "presentation/sound/CustomSoundMapping.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {
namespace {

constexpr float kFade = 0.1f;

// `button` is the name that arrives with the button's signal; `category` is what gets noted as
// done once the action has started.
struct DateAction {
  const char* button;
  AssetCategoryType category;
};

/// In the order of `selectedIndex`.
constexpr std::array<DateAction, 6> kActions{{{"Hair", AssetCategoryType::School_Hair},
                                              {"Kiss", AssetCategoryType::School_Kiss},
                                              {"Talk", AssetCategoryType::School_Talk},
                                              {"Face", AssetCategoryType::School_Face},
                                              {"Ogle", AssetCategoryType::School_Ogle},
                                              {"Smile", AssetCategoryType::School_Smile}}};
// Positions in `kActions`, to be changed together with it. Hair (0) and Face (3) have no constant
// because nothing treats them specially.
constexpr int kKiss = 1, kTalk = 2, kOgle = 4, kSmile = 5;

/// The coins of one action, by how many dates were finished before.
int CoinsFor(int dateSceneTimes) {
  // A count of 1 pays 35 and 2 pays 25; any other count, 0 included, pays 20.
  switch (dateSceneTimes) {
    case 1:
      return 35;
    case 2:
      return 25;
    default:
      return 20;
  }
}

// False for a missing player too, so a bubble that is absent or hidden is not told to play its
// closing clip.
bool IsShown(const Ref<ClipPlayer>& player) { return player && player->GetNode().IsActiveSelf(); }

void PlayParticlesBelow(const Ref<Node>& holder) {
  if (!holder) return;
  holder->SetActive(true);
  if (Ref<ParticleSystem> particles = holder->GetInChildren<ParticleSystem>()) particles->Play();
}

// For pose lists that may be empty or too short: with five entries, index 5 or -1 gives
// `otherwise`. Callers pass the node's present value, so a missing pose leaves the node where it
// is.
template <class T>
T At(const std::vector<T>& values, int index, T otherwise) {
  return index >= 0 && index < int(values.size()) ? values[index] : otherwise;
}

}  // namespace

// The loop's position becomes the action's number, so "Talk" starts action 2. A name that matches
// nothing is ignored.
void GameSchoolSceneManger::ProcessNameButtonClick(const std::string& name) {
  if (name == "Dialog") return OpenActionPanel();
  for (int i = 0; i < int(kActions.size()); ++i)
    if (name == kActions[i].button) return StartAction(i);
  if (name == "GetReady") return pluginManager->LogEvent("School_Invite_Click_Get_Ready");
  if (name == "Map") {
    // Counts as quitting only while no date has begun; the number of refusals goes along with the
    // event.
    if (!isBegainDate) LogFlow("School_Cafteria_Quit", "count_rejects", fmt::format("{}", rejectedCount));
    return;
  }
  if (name == "button_ok" && girlAnimation_) {
    girlAnimation_->PlayAnimation(gameData->CA_Schoole_Talk02, kFade);
    CameraBack();
  }
}

// Runs both on a press of the dialog button and at the end of an action, where it makes the next
// action possible.
void GameSchoolSceneManger::OpenActionPanel() {
  soundManager->PlaySound(CustomSoundMapping::Map().SchoolButtonOpen, SoundLayer::Main, false);
  StopRoutine("OpenDialogButton");
  if (buttonPanel) buttonPanel->GetNode().SetActive(true);
  // After an action (0 to 5) the gray objects return and the choice is freed. A value of -2 is
  // kept, and `StartAction` goes on ignoring presses for as long as it stands.
  if (selectedIndex != -1 && selectedIndex != -2) {
    for (const Ref<Node>& gray : GraySceneObjects)
      if (gray) gray->SetActive(true);
    selectedIndex = -1;
  }
  // An action ends with this same player on its closing clip, so the opening clip has to be
  // started anew each time.
  if (buttonPanel) buttonPanel->CrossFade("School_Button", 0);
  Run(SetTip());
  if (DialogButton) DialogButton->SetActive(false);
}

Routine GameSchoolSceneManger::SetTip() {
  co_await Seconds(1.1f);
  // The flag is cleared when an action starts while the tip is showing. Until then the tip comes
  // back with each opening of the panel.
  if (!gameRecord->IsFirstClickSchoolAnimation) co_return;
  selectedIndex = -1;
  if (tip) tip->SetActive(true);
}

// Also drawn when his answer ends, so from the looks' chance.
const NVAnimationData& GameSchoolSceneManger::RandomTalk() const {
  const GameData& c = *gameData;
  const std::array<std::array<const NVAnimationData*, 3>, 2> sets{
      {{&c.CA_Restaurant_TalkToBoy_01_1, &c.CA_Restaurant_TalkToBoy_01_2, &c.CA_Restaurant_TalkToBoy_01_3},
       {&c.CA_Restaurant_TalkToBoy_02_1, &c.CA_Restaurant_TalkToBoy_02_2, &c.CA_Restaurant_TalkToBoy_02_3}}};
  const int set = Random::Range(0, 2, Random::Stream::Looks);
  // The set is drawn first and the clip second, so each of the six lines has the same chance; set
  // 1 with clip 2 gives `CA_Restaurant_TalkToBoy_02_3`. The array holds only pointers, so the
  // returned reference leads to the registry and outlives it.
  return *sets[set][Random::Range(0, 3, Random::Stream::Looks)];
}

void GameSchoolSceneManger::StartAction(int index) {
  soundManager->PlaySound(CustomSoundMapping::Map().CommonButtonClick, SoundLayer::Main, false);
  // `selectedIndex` serves as the lock: it is -1 only while no action runs, so a second press
  // cannot start a second routine over the first. The click still sounds.
  if (selectedIndex != -1 || !girlAnimation_ || !camera_) return;
  // Saved only now: a press while another action runs must not overwrite the pose to return to.
  if (index == kOgle || index == kSmile) {
    ogleGirlCameraPos = camera_->LocalPosition();
    ogleGirlCameraRotation = camera_->LocalRotation();
  }
  selectedIndex = index;
  auto& done = gameData->listSchoolOverCategory;
  // A repeated action adds nothing: two kisses leave one `School_Kiss` in the list.
  if (!std::ranges::count(done, kActions[index].category)) done.push_back(kActions[index].category);

  const GameData& c = *gameData;
  // Must follow the order of `kActions`. The whole array is built for each action, so `RandomTalk`
  // draws from the looks' chance even when she does not talk.
  const std::array<const NVAnimationData*, 6> clips{
      &c.CA_Restaurant_FilpHair,  &c.CA_Restaurant_AirKiss, &RandomTalk(),
      &c.CA_Restaurant_FunnyFace, &c.CA_Restaurant_Wink,    &c.CA_Restaurant_Smile};
  Run(PlayCharacterAnimation(clips[index], index));
  // Keeps him moving while her clip plays; his answer replaces this loop.
  if (const Ref<NVCharacterAnimation>& boy = boys_[currentBoyIndex].animation)
    boy->PlayAnimation(c.CA_Restaurant_Boy_Standby_loop, kFade);

  if (index == kKiss && dateHeartObj && girl_) {
    // Copied at each kiss, because she sits at a different table depending on the boy.
    dateHeartObj->SetLocalPosition(girl_->mCharacterTrans->LocalPosition());
    dateHeartObj->SetLocalRotation(girl_->mCharacterTrans->LocalRotation());
    dateHeartObj->SetActive(true);
    if (Ref<ClipPlayer> heart = dateHeartObj->GetInChildren<ClipPlayer>()) heart->CrossFade(heart->autoPlay, 0);
  } else if (index == kTalk && girlTalkBubble) {
    girlTalkBubble->GetNode().SetActive(true);
    girlTalkBubble->CrossFade("GirlTalkAnimation", 0);
  }
}

// Plays one action from start to end: her clip, his answer, sometimes her reply, then the hearts,
// the panel and the coins. Each stage waits for the clip before it, so the camera and the bubbles
// change between clips.
Routine GameSchoolSceneManger::PlayCharacterAnimation(const NVAnimationData* clip, int action) {
  // Both indices are copied before the first wait, so the whole action keeps to one boy and one
  // place even if the members change meanwhile.
  const int i = currentBoyIndex;
  const int place = randomBoyIndex;
  const GameData& c = *gameData;
  const Ref<NVCharacterAnimation> boy = boys_[i].animation;

  if (buttonPanel) buttonPanel->CrossFade("School_Button_Close", 0);
  if (tip && tip->IsActiveSelf()) {
    gameRecord->IsFirstClickSchoolAnimation = false;
    tip->SetActive(false);
  }
  // The same two actions for which `StartAction` saved the camera's pose; the two conditions must
  // agree, or the return below would use an old pose.
  const bool closeUp = action == kOgle || action == kSmile;
  if (closeUp) {
    camera_->SetLocalPosition(At(poses.GirlWinkCameraPos, place, camera_->LocalPosition()));
    camera_->SetLocalEuler(At(poses.GirlWinkCameraRotation, place, camera_->LocalEuler()));
  }
  girlAnimation_->PlayAnimation(*clip, kFade);

  // The school reads every field of the entry but uses only the clip: he always answers after her.
  const DateReaction reaction =
      dateChooser_ ? DrawReaction(*dateChooser_, static_cast<GameBoyCharaterTypes>(i + 1), *clip, c) : DateReaction{};
  // He smiles when there is no chooser or it yields no clip. This must stay a reference, since the
  // tests below compare addresses and a copy would match none of them.
  const NVAnimationData& answer = reaction.clip ? *reaction.clip : c.CA_Restaurant_Boy_Smile;
  co_await girlAnimation_->UntilPlayed(*clip);

  if (action == kKiss && dateHeartObj) dateHeartObj->SetActive(false);
  if (closeUp) {
    camera_->SetLocalPosition(At(poses.BoyWinkCameraPos, place, camera_->LocalPosition()));
    camera_->SetLocalEuler(At(poses.BoyWinkCameraRotation, place, camera_->LocalEuler()));
  }
  if (IsShown(girlTalkBubble)) girlTalkBubble->CrossFade("GirlTalkAnimationClose", 0);
  if (boy) boy->PlayAnimation(answer, kFade);

  // Only these two answers are talk that she replies to; the others go straight on to the hearts.
  const bool talksBack = &answer == &c.CA_Restaurant_Boy_Talk_01_1 || &answer == &c.CA_Restaurant_Boy_Talk_02_1;
  if (talksBack && boyTalkBubble) {
    // The bubble's place goes with the clip: (30.4, 131.6) for the first, (120, 177) for the
    // second.
    boyTalkBubble->GetNode().SetLocalPosition(&answer == &c.CA_Restaurant_Boy_Talk_01_1 ? Vec3(30.4f, 131.6f, 0)
                                                                                        : Vec3(120, 177, 0));
    boyTalkBubble->GetNode().SetActive(true);
    boyTalkBubble->CrossFade("BoyTalk_Open", 0);
    girlAnimation_->PlayAnimation(c.CA_Restaurant_Standy_01_loop, kFade);
  }
  if (&answer == &c.CA_Restaurant_Boy_Face && BoyMakeFacePropsAniamtion && boys_[i].controller) {
    if (Ref<Node> holder = BoyMakeFacePropsAniamtion->GetNode().Parent())
      if (Ref<Node> boyHolder = boys_[i].controller->mCharacterTrans->Parent()) {
        // The props' parent takes the pose of the boy's parent, so they line up with him at
        // whichever place he stands.
        holder->SetLocalPosition(boyHolder->LocalPosition());
        holder->SetLocalRotation(boyHolder->LocalRotation());
      }
    BoyMakeFacePropsAniamtion->GetNode().SetActive(true);
    BoyMakeFacePropsAniamtion->CrossFade("BoyFace", 0);
  }
  if (boy) {
    co_await boy->UntilPlayed(answer);
  } else {
    // Without an animation there is nothing to wait for, so one second stands for his answer.
    co_await Seconds(1);
  }

  if (closeUp) {
    camera_->SetLocalPosition(ogleGirlCameraPos);
    camera_->SetLocalRotation(ogleGirlCameraRotation);
  }
  if (IsShown(boyTalkBubble)) boyTalkBubble->CrossFade("BoyTalk_Close", 0);

  if (talksBack) {
    if (girlTalkBubble) {
      girlTalkBubble->GetNode().SetActive(true);
      girlTalkBubble->CrossFade("GirlTalkAnimation", 0);
    }
    // The upper bound is exclusive, so this draws 1 or 2: half the time she says the fixed line,
    // otherwise one of the six, each with a chance of 1 in 12.
    if (Random::Range(1, 3, Random::Stream::Looks) == 1) {
      girlAnimation_->PlayAnimation(c.CA_Restaurant_TalkToBoy_03, kFade);
      co_await girlAnimation_->UntilPlayed(c.CA_Restaurant_TalkToBoy_03);
    } else {
      // Held in a variable because a second call could draw another line, and the wait would then
      // be for a clip that is not playing.
      const NVAnimationData& said = RandomTalk();
      girlAnimation_->PlayAnimation(said, kFade);
      co_await girlAnimation_->UntilPlayed(said);
    }
    if (IsShown(girlTalkBubble)) girlTalkBubble->CrossFade("GirlTalkAnimationClose", 0);
  }

  if (GirlPar) GirlPar->SetLocalPosition(At(poses.GirlHeartParticlePostion, place, GirlPar->LocalPosition()));
  if (BoyPar) BoyPar->SetLocalPosition(At(poses.BoyHeartParticlePostion, place, BoyPar->LocalPosition()));
  PlayParticlesBelow(GirlPar);
  PlayParticlesBelow(BoyPar);
  // Read before this action's coins are dispatched. From 100 on the panel is not reopened here and
  // `selectedIndex` keeps the action's number, so further presses start nothing.
  const bool giftIsDue = gameData->GetSceneValue(GameSceneId::School) >= 100;
  // After the gift the invitation is up, and the panel stays closed.
  if (!giftIsDue && !(bubbleDailogObj && bubbleDailogObj->IsActiveSelf())) OpenActionPanel();
  // With a count of 2 this sends 5 and 25.
  generateStarSignal->Dispatch(5, CoinsFor(gameRecord->DateSceneTimes));
}

void GameSchoolSceneManger::GameComplete(GameSceneId scene) {
  // Other scenes' completions are ignored.
  if (scene != GameSceneId::School) return;
  LogFlow("School_Date_Completed");
}

void GameSchoolSceneManger::SceneTimesAdd() {
  // Tests the count before it is raised: 1 moves the flow to the third step and then becomes 2.
  // Raising it first would make the move one date early.
  if (gameRecord->DateSceneTimes == 1) gameRecord->flowStatus = FlowStatus::ThirdStep;
  gameRecord->DateSceneTimes = gameRecord->DateSceneTimes + 1;
  if (boyNameText) {
    const SchoolBoySlot& slot = SchoolBoys::Slot(randomBoyIndex);
    std::string text = GameLocalization::Get("txt_cafeteria_go_dance");
    // Each language may put "XX" where its grammar needs the name. Only the first is replaced, and
    // a text without it is shown unchanged.
    if (const size_t at = text.find("XX"); at != std::string::npos)
      text.replace(at, 2, GameLocalization::Get(fmt::format("txt_school_boy_{}", randomBoyIndex)));
    boyNameText->SetText(text);
    gameRecord->boyType = slot.type;
  }
  // An action still running checks this node before it reopens the panel, so showing the
  // invitation also keeps the panel closed.
  if (bubbleDailogObj) bubbleDailogObj->SetActive(true);
  if (DialogButton) DialogButton->SetActive(false);
  if (buttonPanel) buttonPanel->GetNode().SetActive(false);
}

}  // namespace nuvo
