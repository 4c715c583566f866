/*
 * Switches between small test scenes and compares the signals, timing and pixels with what is
 * expected. The main fixture starts in scene A and writes signals into one list of events, so the
 * order of stages can be checked as a sequence. Its Switch helper waits for the pending load to
 * end, whether it worked or failed. A second fixture checks the plainer scene manager that a
 * kernel test has without the presentation layer.
 */
#include <gmock/gmock.h>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scenes.h"
#include "kernel/context/LifecycleSignals.h"
#include "presentation/scenes/SceneManager.h"
#include "presentation/scenes/SceneTransition.h"
#include "tests/presentation/PresentationTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;

class SceneManagerTest : public PresentationTest {
 protected:
  // Recording starts after the first switch, so the load of A is not among the events.
  SceneManagerTest() {
    Switch("A");
    Record(scenes.SceneLoaded(), "loaded ");
  }

  // The label is captured by value, because the listener outlives this call.
  void Record(Signal<std::string>& signal, std::string what) {
    signal.Listen(&scenes, [this, what](const std::string& scene) { events.push_back(what + scene); });
  }

  void Switch(std::string scene, std::vector<ActionPtr> preloads = {}) {
    scenes.SwitchScene(scene, preloads);
    // A failed switch also stops being pending, so this wait serves the tests of failures as well.
    ASSERT_TRUE(RunUntil([&] { return !scenes.PendingLoad(); }));
    RunFrames(3);
  }

  SceneManager& scenes = *application.Get<SceneManager>();
  std::vector<std::string> events;
};

TEST_F(SceneManagerTest, RequestsRunInOrderAndADuplicateIsAnsweredAtOnce) {
  // "Shop" is mapped twice and the later entry counts, so the test ends in C.
  scenes.sceneMapping = {{"Shop", "A"}, {"Shop", "C"}};
  Record(mainContext.Get<StartSceneSignal>(), "started ");
  scenes.SwitchScene("B");
  // B is already on its way, so the second request is answered with "loaded B" before any frame
  // runs. The event from the real load comes later, ahead of "Shop", which waited behind it.
  scenes.SwitchScene("B");
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("loaded B"));
  Switch("Shop");
  EXPECT_THAT(events, ElementsAre("loaded B", "started B", "loaded C", "started C"));
}

TEST_F(SceneManagerTest, AFailedSwitchReportsNothingAndDoesNotBlockTheNext) {
  // One switch fails because its preload throws, the next because its scene does not exist: two
  // errors and no "loaded". B can then be asked for again.
  Switch("B", {EnumerableAction::FromAction([] { throw std::runtime_error("preload"); })});
  Switch("Nowhere");
  EXPECT_EQ(TakeErrors(), 2);
  EXPECT_THAT(events, ElementsAre());
  Switch("B");
  EXPECT_EQ(Scenes::Current(), "B");
}

TEST_F(SceneManagerTest, AnExitThatNeverEndsHoldsTheSceneOnlyUntilTheTimeOut) {
  // This exit never reports that it is done, so only the time-out can end the wait.
  Node::Find("SceneController")->Add<SceneExit>();
  const float start = Time::Now();
  Switch("B");
  EXPECT_NEAR(Time::Now() - start, scenes.sceneUnloadTimeout, 0.2);
}

TEST_F(SceneManagerTest, ATransitionReportsItsStagesAndGoesAway) {
  scenes.defaultSceneTransition = Resources::Load<Template>("Test/Fade");
  Record(scenes.TransitionOutStarted(), "out ");
  Record(scenes.TransitionOutEnded(), "covered ");
  Record(scenes.TransitionInStarted(), "in ");
  Record(scenes.TransitionInEnded(), "uncovered ");
  Switch("B");
  RunSeconds(1.1);
  EXPECT_THAT(std::exchange(events, {}), ElementsAre("out A", "covered A", "in B", "loaded B", "uncovered B"));

  // The time-out is now shorter than the fade, so scene C comes before the screen is covered and
  // "covered B" is missing from the list.
  scenes.sceneUnloadTimeout = 0.1f;
  Switch("C");
  RunSeconds(1.1);
  EXPECT_THAT(events, ElementsAre("out B", "in C", "loaded C", "uncovered C"));
  EXPECT_FALSE(Node::FindComponent<SceneTransition>());
}

TEST_F(SceneManagerTest, HalfWayInEachEffectShowsHalfOfWhatCoveredTheScreen) {
  Screen::Resize({64, 48});
  for (const char* effect : {"Test/Fade", "Test/Crossfade", "Test/Shader"}) {
    scenes.defaultSceneTransition = Resources::Load<Template>(effect);
    // The old scene is red and the new one blue. Half way through a one-second effect each should
    // give about half of 255, near 128, with 20 to spare for the timing of frames.
    Camera::Main()->background = {1, 0, 0, 1};
    // Goes back and forth between A and B so that each effect gets a switch to a different scene.
    scenes.SwitchScene(Scenes::Current() == "A" ? "B" : "A");
    ASSERT_TRUE(RunUntil([&] { return DrawFrameOffscreen(), !scenes.PendingLoad(); }));
    Camera::Main()->background = {0, 0, 1, 1};
    RunSeconds(0.5);
    const Color32 pixel = TakeScreenshot().At(32, 24);
    EXPECT_NEAR(pixel.r, 128, 20) << effect;
    EXPECT_NEAR(pixel.b, 128, 20) << effect;
    RunSeconds(1);
  }
}

TEST_F(SceneManagerTest, AProxyLoadsTheRealSceneWhichServesWhatItPreloaded) {
  Switch("Proxy");
  // After 0.3 seconds the proxy is still current; by 0.8 the real scene has replaced it without a
  // "loaded" event of its own.
  RunSeconds(0.3);
  EXPECT_EQ(Scenes::Current(), "Proxy");
  RunSeconds(0.5);
  EXPECT_THAT(events, ElementsAre("loaded Proxy"));
  SceneController& controller = *Node::FindComponent<SceneController>();
  EXPECT_TRUE(controller.GetResource<Sprite>("ui/pill") && controller.GetResource<Template>("ui/Label"));
  // The type counts as well as the path: the pill was preloaded as a sprite and is not found as a
  // template.
  EXPECT_FALSE(controller.GetResource<Template>("ui/pill"));
}

class DirectSceneManagerTest : public KernelTest {
 protected:
  DirectSceneManagerTest() : KernelTest("{}", {"tests/presentation/content"}) {}
};

TEST_F(DirectSceneManagerTest, TheStandByLoadsTheSceneAsNamedAndNeverReportsItLoaded) {
  ISceneManager& scenes = application.GetSceneManager();
  std::vector<std::string> events;
  // The first pair is spelled out to fix the element type for the braced ones after it.
  for (auto [signal, what] : {std::pair{&scenes.SceneRequested(), "requested "},
                              {&scenes.SceneLoadStarted(), "started "},
                              {&scenes.SceneLoaded(), "loaded "}}) {
    signal->Listen(nullptr, [&events, what](const std::string& scene) { events.push_back(what + scene); });
  }
  scenes.SwitchScene("B");
  EXPECT_FALSE(scenes.PendingLoad());
  ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "B"; }));
  RunFrames(3);
  // "loaded B" stays out of the list although B is current, so callers of this manager cannot wait
  // for that signal.
  EXPECT_THAT(events, ElementsAre("requested B", "started B"));
}

}  // namespace
}  // namespace nuvo
