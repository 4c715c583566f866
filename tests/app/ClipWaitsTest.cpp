// The places that go on when her clip ends: on a slow machine's frames they go on as it ends, neither cutting it short
// nor a long frame later, which would show her idle pose in between.
#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "engine/motion/Animator.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/scene/FrameSteps.h"
#include "game/flow/GestureSignals.h"
#include "game/registry/GameData.h"
#include "minigames/beauty/clinic/ClinicSignals.h"
#include "minigames/beauty/salon/GameHairSalonSceneManager.h"
#include "minigames/beauty/salon/SalonSignals.h"
#include "presentation/widgets/ButtonSignals.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

/// A place's step that waits for her clip: where it is, what starts it, while her clip plays, and the place's next
/// move.
struct ClipWait {
  const char* name;
  GameSceneId scene;
  std::function<void()> start;
  std::function<bool()> playing;
  std::function<bool()> wentOn;
};

class ClipWaitsTest : public GameCoreTest, public testing::WithParamInterface<uint32_t> {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    DressHer();
  }

  static ClipPlayer& Her() {
    return *Get<GamePlayerDressController>().mCharacterController->mCharacterTrans->Get<ClipPlayer>();
  }
  static std::function<bool()> Plays(const NVAnimationData& clip) {
    return [name = clip.AnimName] { return Her().IsOnFirstRun(name); };
  }
  static void Say(const char* button) { Get<GameCommonNameButtonSignal>().Dispatch(button); }

  /// The frames from the one in which her clip ended to the one in which the place went on.
  int FramesFromItsEndToTheNextStep(const ClipWait& wait) {
    wait.start();
    if (!RunUntil(wait.playing, 30) || !RunUntil([&] { return !wait.playing() || wait.wentOn(); }, 30)) return -1;
    int frames = 0;
    for (double left = 30; left > 0 && !wait.wentOn(); left -= RunFrame()) ++frames;
    return wait.wentOn() ? frames : -1;
  }
};

TEST_P(ClipWaitsTest, EachPlaceGoesOnInTheFrameAfterHerClipEnds) {
  const GameData& c = Get<GameData>();
  const auto boyAnswers = [] {
    const std::string standing = Get<GameData>().CA_Restaurant_Boy_Standby_loop.AnimName;
    for (const char* boy : {"BoyCharacter_0", "BoyCharacter_1", "BoyCharacter_2", "BoyCharacter_3", "BoyCharacter_4"})
      if (const Ref<Node> node = Node::Find(boy))
        if (const Ref<ClipPlayer> clips = node->GetInChildren<ClipPlayer>();
            clips && clips->IsPlaying() && clips->CurrentClip() != standing && clips->CurrentClip().starts_with("date"))
          return true;
    return false;
  };
  const auto clinic = [] { return Node::Find("Stooge_0")->Get<Animator>(); };
  const ClipWait waits[] = {
      {"the restaurant", GameSceneId::Restaurant,
       [this] {
         Tap("/Canvas/Dialog");
         RunSeconds(1);
         Tap("ActionPanel/Hair");
       },
       Plays(c.CA_Restaurant_FilpHair), [] { return Node::Find("/Canvas/Dialog") != nullptr; }},
      // She walks to the boy tapped, and speaks to him in two clips.
      {"the school's talk", GameSceneId::School,
       [this] {
         ASSERT_TRUE(RunUntilShown("/Canvas/SwipeHint", 60));
         const Vec3 boy = Node::Find("Boy_Collider_1")->ToWorld({0, 0.85f, 0});
         Get<TapGestureSignal>().Dispatch({.position = Vec2(Camera::Main()->WorldToScreenPoint(boy))});
       },
       Plays(c.CA_Schoole_Talk01), [&] { return Her().CurrentClip() == c.CA_Schoole_Talk02.AnimName; }},
      {"the school's date", GameSceneId::School, [] { Say("Hair"); }, Plays(c.CA_Restaurant_FilpHair), boyAnswers},
      {"the salon", GameSceneId::HairSalon, [] { Get<PayItemAnimationSignal>().Dispatch(true); },
       Plays(c.CA_Salon_Smile), [] { return Node::FindComponent<GameHairSalonSceneManager>()->IsMoving(); }},
      {"the clinic", GameSceneId::Clinic, [] { Get<ClinicPlayAniSignal>().Dispatch(GameClinicItemId::Spray); },
       [clinic] { return clinic()->CurrentState() == "Smile" && clinic()->NormalizedTime() < 1; },
       [clinic] { return clinic()->GetBool("IsPlayAin"); }},
  };
  for (const ClipWait& wait : waits) {
    SCOPED_TRACE(wait.name);
    steps = FrameSteps(Engine::kFrameSeconds);
    Get<GameRecordStateModel>().IsFirstClickSchoolAnimation = false;
    GoTo(wait.scene);
    RunSeconds(8);
    steps = FrameSteps::Irregular(GetParam());
    EXPECT_EQ(FramesFromItsEndToTheNextStep(wait), 1);
  }
}

INSTANTIATE_TEST_SUITE_P(SlowMachines, ClipWaitsTest, testing::Range(1u, 13u));

}  // namespace
}  // namespace nuvo
