#include "kernel/context/LifecycleSignals.h"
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
  Node::Find("GameRoot")->DestroyNow();
  EXPECT_EQ(heard, "game ");
  application.GetNode().DestroyNow();
  EXPECT_EQ(heard, "game main ");
}

}  // namespace
}  // namespace nuvo
