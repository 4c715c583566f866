/*
 * Checks what the main and game contexts share and what each keeps to itself. Services resolve to
 * one object from both, whereas start and destroy signals belong to a single context. Listeners
 * append to a string or counter, so a repeated or misdirected dispatch shows in the final value.
 */
#include "kernel/context/BinderExtensions.h"
#include "kernel/context/LifecycleSignals.h"
#include "kernel/facade/ISceneManager.h"
#include "kernel/facade/SceneManagerSignals.h"
#include "kernel/log/EngineLogger.h"
#include "kernel/tasks/IRoutineRunner.h"
#include "tests/support/KernelTest.h"

namespace nuvo {
namespace {

using ContextRootTest = KernelTest;

TEST_F(ContextRootTest, SendsStartSignalOnceOnTheMainContextOnly) {
  int main = 0, game = 0;
  mainContext.On<StartSignal>();
  mainContext.Get<StartSignal>().Listen(nullptr, [&] { ++main; });
  gameContext.Get<StartSignal>().Listen(nullptr, [&] { ++game; });
  RunFrames(3);
  EXPECT_EQ(main, 1);
  EXPECT_EQ(game, 0);
}

TEST_F(ContextRootTest, SharesServicesButNotTheDestroySignal) {
  EXPECT_EQ(&gameContext.Get<IRoutineRunner>(), &mainContext.Get<IRoutineRunner>());
  std::string heard;
  mainContext.Get<OnDestroySignal>().Listen(nullptr, [&] { heard += "main "; });
  gameContext.Get<OnDestroySignal>().Listen(nullptr, [&] { heard += "game "; });
  // The game root goes first, while the main context is still alive. Destroying the application
  // afterwards must add "main " without repeating "game ".
  Node::Find("GameRoot")->DestroyNow();
  EXPECT_EQ(heard, "game ");
  application.GetNode().DestroyNow();
  EXPECT_EQ(heard, "game main ");
}

TEST_F(ContextRootTest, RelaysEventsOnceHookedUp) {
  // Has to come before the events below, which reach the game context through this hookup.
  ContextRoot::Find()->HookupApplicationEvents();
  std::string heard;
  gameContext.Get<FocusLostSignal>().Listen(nullptr, [&] { heard += "away "; });
  gameContext.Get<SceneLoadStartedSignal>().Listen(nullptr, [&](const std::string& scene) { heard += scene; });
  engine.SetFocused(false);
  application.GetSceneManager().SceneLoadStarted().Dispatch("Map");
  EXPECT_EQ(heard, "away Map");
}

TEST_F(ContextRootTest, WiringReplacesASharedSingleton) {
  struct Louder : EngineLogger {};
  // Wired through the game context but checked through the main one, where two requests now yield
  // different loggers.
  Wire<EngineLogger, Louder>(gameContext);
  EXPECT_NE(mainContext.GetNew<EngineLogger>(), mainContext.GetNew<EngineLogger>());
  EXPECT_FALSE(mainContext.IsBound<Louder>());
}

}  // namespace
}  // namespace nuvo
