// The school and restaurant dates in the running game: what they leave behind, whenever the player goes.
#include <gmock/gmock.h>

#include <optional>

#include "characters/dressing/GameCharacterController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Pointers.h"
#include "game/flow/GestureSignals.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/SceneSignals.h"
#include "game/rewards/RewardSignals.h"
#include "minigames/stage/dates/GameSchoolSceneManger.h"
#include "minigames/stage/dates/SchoolBoys.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/ButtonSignals.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using testing::Contains;
using testing::Not;

class DatesTest : public GameCoreTest {
 protected:
  bool LeaveForTheMap() {
    Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Map);
    return RunUntil([] { return Scenes::Current() == "Map" && Get<GameMainController>().SceneTranstionFinished; }, 30);
  }

  static Node& Girl() { return *Get<GamePlayerDressController>().mCharacterController->mCharacterTrans; }
};

TEST_F(DatesTest, LeavingTheSchoolWhileItsPeopleStillLoadMovesOnAndLeavesNobody) {
  GoTo(GameSceneId::School);
  ASSERT_FALSE(Node::Find("Temp01")) << "the passer-by comes only after the boys";
  EXPECT_FALSE(Pointers::MultiTouch());
  EXPECT_TRUE(Get<SoundManager>().IsLayerMuted(SoundLayer::Main)) << "hushed while it loads";
  ASSERT_TRUE(LeaveForTheMap());
  EXPECT_FALSE(Get<GameMainController>().DelaySceneEndSignal);
  EXPECT_TRUE(Pointers::MultiTouch());
  EXPECT_FALSE(Get<SoundManager>().IsLayerMuted(SoundLayer::Main));
  RunSeconds(5);
  for (const char* name : {"BoyCharacter_0", "BoyCharacter_4", "BgGirl0", "Temp01"})
    EXPECT_FALSE(Node::Find(name)) << name;
}

TEST_F(DatesTest, TheOpeningPanComesToRestWhereItWasGoingAtAnyFrameStep) {
  // A pan that ends within a long frame must not ease back to where the camera was a frame before its end, which
  // moves the bubble away from under the finger that was aimed at it.
  for (const uint32_t seed : {0u, 1u, 2u, 3u}) {
    SCOPED_TRACE(seed);
    steps = seed == 0 ? FrameSteps(0.3) : FrameSteps::Irregular(seed);
    GoTo(GameSceneId::School);
    ASSERT_TRUE(RunUntilShown("/Canvas/SwipeHint", 60));
    RunSeconds(2);
    const float end = Node::FindComponent<GameSchoolSceneManger>()->maxY;
    EXPECT_NEAR(Camera::Main()->GetNode().LocalPosition().x, end, 0.01f);
    ASSERT_TRUE(LeaveForTheMap());
  }
}

TEST_F(DatesTest, ADragMovesTheCameraAsFarForTheSameMoveAtAnyFrameStep) {
  GoTo(GameSceneId::School);
  ASSERT_TRUE(RunUntilShown("/Canvas/SwipeHint", 60));
  RunSeconds(1);
  const Node& camera = Camera::Main()->GetNode();
  std::optional<float> onShortFrames;
  for (const double step : {Engine::kFrameSeconds, 0.05, 0.25}) {
    SCOPED_TRACE(step);
    steps = FrameSteps(step);
    const float before = camera.LocalPosition().x;
    Press(Vec2(Screen::Size()) / 2.f);
    Move({-240, 0}, 3);
    // A finger that rests holds the camera where it is.
    RunSeconds(0.5);
    Release();
    RunSeconds(1);
    const float moved = camera.LocalPosition().x - before;
    if (!onShortFrames) onShortFrames = moved;
    EXPECT_LT(moved, -0.5f);
    EXPECT_NEAR(moved, *onShortFrames, 0.01f);
  }
}

TEST_F(DatesTest, TheCameraWalksAlongWithTheGirlFromWhereItTurnedToHerAtAnyFrameStep) {
  // The camera turns to her, then goes with her by her walk's length: a turn that lost its last step would have the
  // camera drift away from her as she walks.
  for (const uint32_t seed : {0u, 1u, 2u, 3u, 4u, 5u}) {
    SCOPED_TRACE(seed);
    steps = seed == 0 ? FrameSteps(0.3) : FrameSteps::Irregular(seed);
    GoTo(GameSceneId::School);
    ASSERT_TRUE(RunUntilShown("/Canvas/SwipeHint", 60));
    RunSeconds(1);
    Camera& camera = *Camera::Main();
    const Vec3 boy = Node::Find("Boy_Collider_1")->ToWorld({0, 0.85f, 0});
    Get<TapGestureSignal>().Dispatch({.position = Vec2(camera.WorldToScreenPoint(boy))});
    const float start = Girl().LocalPosition().x, stop = SchoolBoys::Slot(1).girlStopX;
    float least = std::numeric_limits<float>::max(), most = std::numeric_limits<float>::lowest();
    ASSERT_TRUE(RunUntil([&] {
      const float x = Girl().LocalPosition().x;
      if (x != start) {
        least = std::min(least, camera.GetNode().LocalPosition().x - x);
        most = std::max(most, camera.GetNode().LocalPosition().x - x);
      }
      return x == stop;
    }));
    EXPECT_LT(most - least, 0.001f);
    ASSERT_TRUE(LeaveForTheMap());
  }
}

TEST_F(DatesTest, TheApproachToABoySwingsSidewaysAheadOfItsWayIn) {
  // Halfway through its 1.5 s, an out-quadratic x has gone three quarters of its way and an in-out z half of its.
  for (const double step : {1 / 60.0, 0.25}) {
    SCOPED_TRACE(step);
    steps = FrameSteps(step);
    GoTo(GameSceneId::School);
    ASSERT_TRUE(RunUntilShown("/Canvas/SwipeHint", 60));
    Camera& camera = *Camera::Main();
    const Vec3 boy = Node::Find("Boy_Collider_1")->ToWorld({0, 0.85f, 0});
    Get<TapGestureSignal>().Dispatch({.position = Vec2(camera.WorldToScreenPoint(boy))});
    const float stop = SchoolBoys::Slot(1).girlStopX;
    ASSERT_TRUE(RunUntil([&] { return Girl().LocalPosition().x == stop; }));
    const Vec3 from = camera.GetNode().LocalPosition();
    const Vec3 to = Node::FindComponent<GameSchoolSceneManger>()->poses.CameraPostion.at(1);
    RunSeconds(0.75);
    const Vec3 halfway = camera.GetNode().LocalPosition();
    EXPECT_NEAR((halfway.x - from.x) / (to.x - from.x), 0.75f, 0.02f);
    EXPECT_NEAR((halfway.z - from.z) / (to.z - from.z), 0.5f, 0.02f);
    ASSERT_TRUE(LeaveForTheMap());
  }
}

TEST_F(DatesTest, EachPasserByStartsWhereTheLastEndedHerCrossingAtAnyFrameStep) {
  // The first comes from the left and stops a whole number of units past the right edge. The next walks back from
  // there at an even pace, and has walked for a frame when she is first seen.
  for (const uint32_t seed : {0u, 1u, 2u}) {
    SCOPED_TRACE(seed);
    steps = seed == 0 ? FrameSteps(0.3) : FrameSteps::Irregular(seed);
    GoTo(GameSceneId::School);
    ASSERT_TRUE(RunUntilShown("Temp01", 60));
    const Ref<Node> first = Node::Find("Temp01");
    ASSERT_TRUE(RunUntil([&] { return Node::Find("Temp01") && Node::Find("Temp01") != first; }, 40));
    const Ref<Node> next = Node::Find("Temp01");
    const float seen = next->LocalPosition().x, walked = Time::Delta();
    RunFrames();
    const float speed = (seen - next->LocalPosition().x) / Time::Delta();
    const float start = seen + speed * walked;
    EXPECT_THAT(std::round(start), testing::AnyOf(13, 14, 15, 16));
    EXPECT_NEAR(start, std::round(start), 0.001f);
    ASSERT_TRUE(LeaveForTheMap());
  }
}

TEST_F(DatesTest, ThePassersByWearWhatTheSeedGivesAtAnyFrameStep) {
  // Between two passers-by the boys and the girls at the back play clip after clip and the room sounds, as often as
  // their clips end and however the frames fall: none of that may change what the next one wears.
  const auto outfits = [this] {
    std::vector<std::vector<std::string>> worn;
    GoTo(GameSceneId::School);
    for (Ref<Node> last; worn.size() < 2;) {
      Ref<GameCharacterController> girl;
      Ref<Node> doll;
      EXPECT_TRUE(RunUntil(
          [&] {
            doll = Node::Find("Temp01");
            girl = Get<GamePlayerDressController>().GetCharacterControllerByName("Temp01");
            return doll && doll != last && girl && girl->IsAllClothReady() &&
                   girl->GetDressupStatusDic().contains(AssetCategoryType::Dressup_Shoes);
          },
          60));
      if (!girl) return worn;
      last = doll;
      worn.emplace_back();
      for (const auto& [category, item] : girl->GetDressupStatusDic()) worn.back().push_back(item->targetAssetId);
    }
    EXPECT_TRUE(LeaveForTheMap());
    return worn;
  };
  Random::Seed(11);
  const auto even = outfits();
  ASSERT_EQ(even.size(), 2u);
  EXPECT_NE(even[0], even[1]);
  for (const uint32_t seed : {0u, 6u, 7u}) {
    SCOPED_TRACE(seed);
    Random::Seed(11);
    steps = seed == 0 ? FrameSteps(0.25) : FrameSteps::Irregular(seed);
    EXPECT_EQ(outfits(), even);
  }
}

TEST_F(DatesTest, AnAnswerThatEndsAfterTheGiftLeavesThePanelClosedUnderTheInvitation) {
  Get<GameRecordStateModel>().IsFirstClickSchoolAnimation = false;
  GoTo(GameSceneId::School);
  ASSERT_TRUE(RunUntilShown("/Canvas/SwipeHint", 60));
  Get<GameCommonNameButtonSignal>().Dispatch("Hair");
  RunSeconds(0.5);
  Get<GiftGoldMoveFinishSignal>().Dispatch();
  ASSERT_TRUE(Node::Find("/Canvas/DanceInvitation"));
  RunSeconds(10);
  EXPECT_TRUE(Node::Find("/Canvas/DanceInvitation"));
  EXPECT_FALSE(Node::Find("/Canvas/ActionPanel"));
  EXPECT_FALSE(Node::Find("/Canvas/Dialog"));
}

TEST_F(DatesTest, ThePropsFollowTheirBoysClips) {
  GoTo(GameSceneId::School);
  ASSERT_TRUE(RunUntilShown("/Canvas/SwipeHint", 60));
  const GameData& clips = Get<GameData>();
  const auto started = [this](const NVAnimationData& clip) {
    Get<PlayModelAnimationSignal>().Dispatch(clip);
    RunFrames();
  };
  const Ref<Node> glasses = Node::Find("Glasses");
  ASSERT_TRUE(glasses);
  started(clips.CA_School_Nerd_zhuanshen);
  EXPECT_EQ(glasses->Parent()->name, "Bip001 Head") << "on his face as he turns to her";
  started(clips.CA_School_Nerd_huishen);
  EXPECT_EQ(glasses->Parent()->name, "yanjing");
  EXPECT_EQ(glasses->Get<ClipPlayer>()->CurrentClip(), "speak02_huishen");
  started(clips.CA_School_Artist_speak);
  EXPECT_EQ(Node::Find("DrawingBoard")->Get<ClipPlayer>()->CurrentClip(), "speak04_speak");
}

TEST_F(DatesTest, TheRestaurantPutsTheGirlBackWhereItFoundHer) {
  GoTo(GameSceneId::Restaurant);
  ASSERT_TRUE(RunUntilShown("/Canvas/Dialog"));
  const Vec3 found = Girl().LocalPosition();
  const Quat facing = Girl().LocalRotation();
  // As a clip that moved her doll would leave her.
  Girl().SetLocalPosition(found + Vec3(1, 0, -2));
  Girl().SetLocalEuler({0, 40, 0});
  ASSERT_TRUE(LeaveForTheMap());
  EXPECT_EQ(Girl().LocalPosition(), found);
  EXPECT_EQ(Girl().LocalRotation(), facing);
}

TEST_F(DatesTest, EachDateEndsTheDurationEventThatItStarted) {
  std::vector<std::string> started, ended;
  NativeBridge& bridge = Service<NativeBridge>();
  bridge.Answer("brp.Analytics", "logEvent", [&](const Json& arguments) {
    if (arguments[3].get<bool>()) started.push_back(arguments[1].get<std::string>());
    return Json();
  });
  bridge.Answer("brp.Analytics", "endLogEvent", [&](const Json& arguments) {
    ended.push_back(arguments[0].get<std::string>());
    return Json();
  });
  for (const auto& [scene, event] : {std::pair{GameSceneId::School, "Cafeteria_duration_unlocked"},
                                     std::pair{GameSceneId::Restaurant, "Restaurant_duration_unlocked"}}) {
    GoTo(scene);
    RunSeconds(3);
    EXPECT_THAT(started, Contains(event));
    EXPECT_THAT(ended, Not(Contains(event)));
    ASSERT_TRUE(LeaveForTheMap());
    EXPECT_THAT(ended, Contains(event));
  }
}

}  // namespace
}  // namespace nuvo
