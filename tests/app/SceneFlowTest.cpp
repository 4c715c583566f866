/*
 * Asks for scene changes and checks what holds them up, what they refuse and where the game ends
 * up when a scene or its cover is damaged. A change is requested by signal and is over only when
 * SceneTranstionFinished is set, which comes later than the new scene's name and the cover's
 * going. Further tests cover gestures being silenced, the doll's chain of clips, and the plugin
 * manager's permission questions and picture files. Files put in place by Override stand in for
 * the shipped ones, so a test can damage a scene or shorten a clip.
 */
#include "engine/input/InputFeed.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/platform/Folders.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Texture.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "game/flow/GestureSignals.h"
#include "game/flow/NVCharacterAnimation.h"
#include "game/flow/NVSceneBase.h"
#include "game/platform/GamePluginManager.h"
#include "publishing/permissions/AndroidPermissionsWrapper.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using SceneFlowTest = GameCoreTest;

TEST_F(SceneFlowTest, AChangeWaitsForBothHoldsAndDropsOtherRequests) {
  GameMainController& main = Get<GameMainController>();
  // The hold is set from inside the end signal, at the moment the change asks for it, and
  // ListenOnce keeps it from holding the later changes of this test.
  main.SceneEndSignl.ListenOnce(nullptr, [&] { main.DelaySceneEndSignal = true; });
  Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Spa);
  // Comes while the change to the Spa is under way and has to be dropped: the Spa is what arrives
  // in the end.
  Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Map);
  RunSeconds(3);
  // The first hold is let go and the second set with no frame between them, so the change never
  // finds itself free. The cover page must still be there 3 seconds later.
  main.DelaySceneEndSignal = false;
  Get<GameDelayLoadLevelSignal>().Dispatch(true);
  RunSeconds(3);
  EXPECT_EQ(Scenes::Current(), "CoverPage");
  EXPECT_TRUE(Node::Find("UI Scene Transition(Clone)"));

  Get<GameDelayLoadLevelSignal>().Dispatch(false);
  ASSERT_TRUE(RunUntil([&] { return main.SceneTranstionFinished; }));
  EXPECT_EQ(Scenes::Current(), "Spa");
  EXPECT_FALSE(Node::Find("UI Scene Transition(Clone)"));
  EXPECT_EQ(Get<GameData>().CurMsg, PhoneMsgType::EndSpa);

  for (const GameSceneId scene : {GameSceneId::Map, GameSceneId::Spa, GameSceneId::Map}) GoTo(scene);
  // The Spa has been left twice by now, yet it is listed once.
  EXPECT_THAT(Get<GameData>().RateusSceneList, ElementsAre(GameSceneId::Spa));
}

TEST_F(SceneFlowTest, HomeShowsNoPressUntilTheChangeThatBroughtItHasEndedAndThenLeads) {
  const GameMainController& main = Get<GameMainController>();
  Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Spa);
  // The cover goes a little before the change ends, which refuses another till then.
  ASSERT_TRUE(RunUntil([] { return Node::Find("Home") && !Node::Find("UI Scene Transition(Clone)"); }));
  ASSERT_FALSE(main.SceneTranstionFinished);
  const Ref<Node> home = Node::Find("Home");
  Press(MiddleOf("Home"));
  RunFrames();
  EXPECT_EQ(home->LocalScale(), Vec3(1)) << "a press that would do nothing";
  ASSERT_TRUE(RunUntil([&] { return main.SceneTranstionFinished; }));
  // The change is over, but this press began while it was still running. Letting go must not turn
  // it into a tap that leads away.
  Release();
  RunFrames();
  EXPECT_EQ(Get<GameData>().currentSceneId, GameSceneId::Spa) << "it did nothing when it was pressed";

  Press(MiddleOf("Home"));
  RunFrames();
  EXPECT_GT(home->LocalScale().x, 1);
  Release();
  EXPECT_TRUE(RunUntil([] { return Get<GameData>().currentSceneId == GameSceneId::Map; }, 1));
}

TEST_F(SceneFlowTest, AHoldThatIsNeverLetGoGivesWayPastItsBoundAndTheBackKeyWorksInTheNewScene) {
  Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Spa);
  RunFrames(1);
  // As a scene does while its doll's clothes load, which here never finish.
  Get<GameDelayLoadLevelSignal>().Dispatch(true);
  // Stops 5 seconds short of the bound, where the change must still be waiting. The 20 seconds
  // below then carry it past.
  RunSeconds(kDownloadBoundSeconds - 5);
  EXPECT_EQ(Scenes::Current(), "CoverPage");
  ASSERT_TRUE(RunUntil([] { return Get<GameMainController>().SceneTranstionFinished; }, 20));
  EXPECT_EQ(Scenes::Current(), "Spa");
  // Counted in the log to show that giving up is told once and not on each frame. The text spells
  // out 90 s, so a new bound has to be entered here too.
  EXPECT_EQ(std::ranges::count(logged, "gave up waiting for what holds the change of scene after 90 s"), 1);

  InputFeed::SetKey(Key::Escape, true);
  // Down and up arrive before any frame runs, so the key must count even though no frame sees it
  // held.
  InputFeed::SetKey(Key::Escape, false);
  ASSERT_TRUE(RunUntil([] { return Get<GameMainController>().SceneTranstionFinished && Scenes::Current() == "Map"; }));
}

TEST_F(SceneFlowTest, AnIdWithoutASceneIsRefusedAndTheNextChangeWorks) {
  GoTo(GameSceneId::None);
  GoTo(GameSceneId::Rank);
  EXPECT_EQ(TakeErrors("There is no scene"), 2);
  // A refused id must not be taken over as the current scene, or the game would believe itself in
  // a place it never reached.
  EXPECT_EQ(Get<GameData>().currentSceneId, GameSceneId::None);
  GoTo(GameSceneId::Map);
  EXPECT_EQ(Scenes::Current(), "Map");
}

TEST_F(SceneFlowTest, AChangeGoesAheadWithoutItsCover) {
  Override("UI Scene Transition.jsonc", "{ damaged");
  GoTo(GameSceneId::Map);
  // The broken cover is reported, but it is only decoration: the change must still arrive.
  EXPECT_GT(TakeErrors("UI Scene Transition"), 0);
  EXPECT_EQ(Scenes::Current(), "Map");
}

TEST_F(SceneFlowTest, APlaceThatCannotLoadIsToldOfAndLeadsBackToTheMapWithoutWhichTheGameEnds) {
  std::vector<std::string> shown;
  // Catches the messages meant for the player, so the test can count and read them.
  Service<Application>().faultShower = [&](const std::string& text) { shown.push_back(text); };
  GoTo(GameSceneId::Map);
  Override("Scenes/Spa.jsonc", "{ damaged");
  GoTo(GameSceneId::Spa);
  EXPECT_EQ(Scenes::Current(), "Map");
  EXPECT_EQ(Get<GameData>().currentSceneId, GameSceneId::Map);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_THAT(shown[0], testing::AllOf(testing::HasSubstr("Scenes/Spa.jsonc is broken"),
                                       testing::HasSubstr("goes back to the map")));
  // Taken out of the log here, so that the errors of the map further down are counted apart from
  // these.
  EXPECT_GE(TakeErrors("Spa"), 1);
  EXPECT_FALSE(Service<Application>().QuitRequested());
  GoTo(GameSceneId::Clinic);
  EXPECT_EQ(Scenes::Current(), "Clinic") << "the next change works";

  // This is valid JSON but not an object, so it is broken in another way than the cut-off text
  // used for the Spa.
  Override("Scenes/Map.jsonc", "[]");
  // Sent directly and followed by a wait for the quit, because this change has no arrival to wait
  // for: there is no map left to go back to.
  Get<GameLoadLevelSignal>().Dispatch(GameSceneId::Map);
  EXPECT_TRUE(RunUntil([] { return Service<Application>().QuitRequested(); }));
  EXPECT_THAT(Service<Application>().Failure(), testing::HasSubstr("Scenes/Map.jsonc is broken"));
  // The failed map is told through Failure() and not through the shower, so the count stays at the
  // one message about the Spa.
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_GE(TakeErrors("Map"), 1);
}

TEST_F(SceneFlowTest, TheContentCheckRefusesAButtonThatLeadsNowhere) {
  // Video is a known scene id without a scene. The check finds this from the template alone,
  // before any button is built or tapped.
  Template("button", ParseJson(R"({"GameLoadLevelButtonView": {"targetSceneId": "Video"}})")).Check();
  EXPECT_EQ(TakeErrors("no scene for Video"), 1);
}

TEST_F(SceneFlowTest, TheMaskTheSwitchAndPopupsSilenceGestures) {
  int taps = 0;
  Get<TapGestureSignal>().Listen(nullptr, [&] { ++taps; });
  // A drag over no distance is a tap. The half second gives the gesture time to be recognised, and
  // the exchange clears the counter for the next call. Two signals for one tap would count as a
  // failure too.
  const auto tapIsHeard = [&] {
    Drag({20, 20}, Vec2(0), 0);
    RunSeconds(0.5);
    return std::exchange(taps, 0) == 1;
  };
  Get<GameMainController>().SetTouchEnable(false);
  EXPECT_FALSE(tapIsHeard());
  // The mask is lifted before the switch is turned off, so each is seen to silence taps by itself.
  // The popup comes last because it stays open.
  Get<GameMainController>().SetTouchEnable(true);
  Get<EnableTouchGestureSignal>().Dispatch(false);
  EXPECT_FALSE(tapIsHeard());
  Get<EnableTouchGestureSignal>().Dispatch(true);
  EXPECT_TRUE(tapIsHeard());
  Get<GameMainController>().ShowPopup("UIPrefabs/Common/LevelPopup");
  EXPECT_FALSE(tapIsHeard());
}

TEST_F(SceneFlowTest, ADollGoesOnWithItsChoosersClipEvenAfterAMissingOne) {
  Override("Clips/test/show_instep_standby.json", R"({"length": 2, "tracks": {}})");
  const auto doll =
      Build(R"({"ClipPlayer": {"folder": "Clips/test"}, "NVCharacterAnimation": {}})")->Get<NVCharacterAnimation>();
  struct AlwaysStand : ISceneAnimationData {
    const NVAnimationData* GetNextAnimData(const NVAnimationData&) override {
      // Points into the GameData instance, so the address stays good after the call returns.
      return &GameData::Instance().CA_Cover_Stand;
    }
  };
  int started = 0;
  Get<PlayModelAnimationSignal>().Listen(nullptr, [&] { ++started; });
  doll->SetAnimationData(std::make_shared<AlwaysStand>());
  doll->PlayAnimation({"no_such_clip"}, 0);
  RunSeconds(5);
  EXPECT_EQ(TakeErrors("Animation lost : no_such_clip"), 1);
  // The missing clip starts nothing. The chooser's clip of 2 seconds begins at about 0, 2 and 4
  // seconds, which makes three within the 5 run.
  EXPECT_EQ(started, 3);
  doll->Stop();
  // Long enough for two more starts if the chain went on after Stop.
  RunSeconds(5);
  EXPECT_EQ(started, 3);
}

// Counts how often the clip's event calls End. Both names matter: the doll's JSON asks for the
// component by its type name, and the clip's event asks for the method.
struct ClipEndCounter : Component {
  int ends = 0;
  void End() { ++ends; }
};
NUVO_COMPONENT(ClipEndCounter, End);

TEST_F(SceneFlowTest, TheChoosersClipFollowsTheEndThatTheClipReallyReachesAtAnyFrameStep) {
  // The event sits exactly on the clip's last moment, where a frame rarely lands. If the chooser
  // cut in early, End would be missed, and if the end were handled twice, it would be called
  // twice.
  Override("Clips/test/move.json", R"({"length": 4.4, "tracks": {}, "events": [{"time": 4.4, "method": "End"}]})");
  Override("Clips/test/show_instep_standby.json", R"({"length": 2.4, "tracks": {}})");
  struct AlwaysStand : ISceneAnimationData {
    const NVAnimationData* GetNextAnimData(const NVAnimationData&) override {
      return &GameData::Instance().CA_Cover_Stand;
    }
  };
  for (const uint32_t seed : {0u, 1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(seed);
    // Seed 0 stands for even steps of 0.1 s. The others give uneven steps, and the trace names the
    // seed of a run that fails.
    steps = seed == 0 ? FrameSteps(0.1) : FrameSteps::Irregular(seed);
    const Ref<Node> doll = Build(R"({"ClipPlayer": {"folder": "Clips/test"}, "NVCharacterAnimation": {},
                                     "ClipEndCounter": {}})");
    doll->Get<NVCharacterAnimation>()->SetAnimationData(std::make_shared<AlwaysStand>());
    doll->Get<NVCharacterAnimation>()->PlayAnimation({"move"}, 0);
    const Ref<ClipPlayer> clips = doll->Get<ClipPlayer>();
    ASSERT_TRUE(RunUntil([&] { return clips->CurrentClip() != "move"; }, 10));
    EXPECT_EQ(doll->Get<ClipEndCounter>()->ends, 1);
    doll->Destroy();
    // Lets the destroyed doll go before the next round builds its own.
    RunFrames(1);
  }
}

TEST_F(SceneFlowTest, ASceneBasePlaysFromItsArrivalToTheNextRequest) {
  // A bare scene with nothing but the base component, so the status seen is the base's own work.
  Override("Scenes/Nail.jsonc", R"({"template": "Framework/SceneBase", "children": [{"NVSceneBase": {}}]})");
  GoTo(GameSceneId::Map);
  GoTo(GameSceneId::Nail);
  const auto scene = Node::FindComponent<NVSceneBase>();
  EXPECT_EQ(scene->Status(), NVSceneBase::SceneStatus::Play);
  scene->ChangeScene(GameSceneId::Map);
  // No frame has run since the request, so the status has to change within the call itself.
  EXPECT_EQ(scene->Status(), NVSceneBase::SceneStatus::End);
}

using PluginManagerTest = GameCoreTest;

TEST_F(PluginManagerTest, APermissionAskedForBeforeLeadsToTheSettingsQuestion) {
  Service<NativeBridge>().AnswerWith(AndroidPermissionsWrapper::kNativeClass, "checkSelfPermission", false);
  GamePluginManager& plugins = Get<GamePluginManager>();
  std::vector<bool> answers;
  const auto ask = [&](const char* permission) {
    plugins.Run(plugins.RequestPremission(permission, "For photos", [&](bool granted) { answers.push_back(granted); }));
    RunSeconds(1);
  };
  ask(GamePluginManager::PERMISSION_READ_EXTERNAL_STORAGE);
  // Granted with no button tapped, although the native check answers no. The write permission
  // below is the one that brings up the question.
  EXPECT_THAT(answers, ElementsAre(true));
  // The second button refuses and the first agrees, which adds false and then true to the first
  // answer.
  for (const char* button : {"Panel/Two", "Panel/One"}) {
    ask(GamePluginManager::PERMISSION_WRITE_EXTERNAL_STORAGE);
    Tap(button);
    RunSeconds(2);
  }
  EXPECT_THAT(answers, ElementsAre(true, false, true));
}

TEST_F(PluginManagerTest, APictureStaysInItsFolderAndAFailedWriteDoesNotThrow) {
  const auto picture = Texture::Create(4, 2);
  // One name climbs out of the folder with dots and the other is absolute, which would replace the
  // folder when paths are joined. Both must be refused.
  EXPECT_FALSE(GamePluginManager::SaveTextureToPersistentDataPath(*picture, "../outside"));
  EXPECT_FALSE(GamePluginManager::SaveTextureToTemporaryCachePath(*picture, "/tmp/outside"));
  // A folder with something in it takes the place of the file, as the saver adds .png to the name.
  // The write must fail with false and an error, not an exception.
  std::filesystem::create_directories(DataFolder() / "taken.png/child");
  EXPECT_FALSE(GamePluginManager::SaveTextureToPersistentDataPath(*picture, "taken"));
  EXPECT_EQ(TakeErrors(), 3);

  ASSERT_TRUE(GamePluginManager::SaveTextureToPersistentDataPath(*picture, "me"));
  GamePluginManager& plugins = Get<GamePluginManager>();
  int width = 0;
  plugins.Run(plugins.ProcessDownloadImage(plugins.GetTexturePersistentDataPath("me"),
                                           [&](auto loaded) { width = loaded->Width(); }));
  RunFrames(2);
  // The width of the 4 by 2 picture saved above. It starts at 0, so 4 shows that the file was
  // written, read back and handed to the callback.
  EXPECT_EQ(width, 4);
}

}  // namespace
}  // namespace nuvo
