/*
 * Runs the whole start-up, from the initializer's template through modules and start commands to
 * the opening scene, and makes it fail at different points. Probe components are configured from
 * JSON written by the tests and record their progress in a shared story. Templates must be written
 * before the initializer is built, since it loads the application from them. A run ends in the
 * main menu or in a request to quit that carries the reason.
 */
#include <gmock/gmock.h>

#include "engine/flow/Context.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Scenes.h"
#include "kernel/application/GameApplication.h"
#include "kernel/application/GameInitializer.h"
#include "kernel/context/ContextRoot.h"
#include "kernel/context/LifecycleSignals.h"
#include "kernel/facade/IModalityManager.h"
#include "kernel/modules/Module.h"
#include "tests/kernel/OwnContentTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A type of its own, so that Service<Story>() cannot meet another vector of strings.
struct Story : std::vector<std::string> {};

struct Probe : Module {
  int frames = 0;
  bool fails = false;

  Routine ModuleInitializer() override {
    co_await Frames(frames);
    if (fails) throw std::runtime_error("broken");
    // Reached only after the wait and without a failure, so an init entry stands for a completed
    // initialization.
    Service<Story>().push_back("init " + Name());
  }
  void StartModule() override { Service<Story>().push_back("start " + Name()); }
};
// Separate types let the module container look up each probe by its class.
struct ProbeA : Probe {};
struct ProbeB : Probe {};
struct ProbeC : Probe {};
NUVO_COMPONENT(Probe, frames, fails);
NUVO_COMPONENT(ProbeA);
NUVO_COMPONENT(ProbeB);
NUVO_COMPONENT(ProbeC);

struct FinishCommand : Command {
  // Start-up waits for this flag; a sequence that never gets here leaves it waiting until the
  // limit.
  void Execute() override { GameApplication::Instance()->SetServicesInitDone(true); }
};
struct FailingCommand : Command {
  void Execute() override { throw std::runtime_error("broken"); }
};
struct StuckCommand : Command {
  // Retained and never released, so the sequence does not move on to the next command.
  void Execute() override { Retain(); }
};

struct ProbeTables : Component, IBindingTables {
  std::string fault;

  void BindMain(Context& main) override {
    if (fault == "table") throw std::runtime_error("the database is unreadable");
    // In sequence, a command that fails or hangs in front of FinishCommand keeps it from running.
    // The "table" fault throws earlier, before anything is bound.
    CommandRow& start = main.On<StartSignal>().InSequence();
    if (fault == "command") start.Run<FailingCommand>();
    if (fault == "wait") start.Run<StuckCommand>();
    start.Run<FinishCommand>();
  }
  void BindGame(Context&) override {}
};
NUVO_COMPONENT(ProbeTables, fault);

/// A dialog that stands open, as long as the test says, waiting for the player.
struct ProbeModals : Component, IService, IModalityManager {
  // Static, so a test can set it before the component exists. It also outlives the test, which
  // must put it back to false.
  static inline bool asking = false;

  TaskPtr GetInitializer(IServiceResolver& resolver) override {
    return resolver.GetTaskFactory().FromEnumerableAction(EnumerableAction::NullAction);
  }
  ModalPtr Add(ModalPtr handle, bool, bool) override { return handle; }
  bool IsModalPresent() const override { return asking; }
  std::string ModalName() const override { return asking ? "Dialog" : ""; }
  void CloseAllModals() override { asking = false; }
};
NUVO_COMPONENT(ProbeModals);

struct ProbePreInit : Component, IApplicationPreInit {
  bool succeeds = true;
  Signal<bool> done;

  // Answers from within Init, so a listener has to be attached before Init is called.
  void Init() override { done.Dispatch(succeeds); }
  Signal<bool>& Done() override { return done; }
};
NUVO_COMPONENT(ProbePreInit, succeeds);

class StartUpTest : public OwnContentTest {
 protected:
  /// Until the opening scene, or a request to quit. The texts are parts of the two templates.
  void StartUp(std::string_view tables, std::string_view modules = "", std::string_view preInitializers = "") {
    Write("Scenes/MainMenu.jsonc", "{}");
    // Doubled braces are literal ones for fmt. With tables set to "fault": "wait", the {{{}}} part
    // becomes {"fault": "wait"}; left empty, it becomes {}.
    Write("Framework/Brindle_Application.jsonc",
          fmt::format(R"({{"GameApplication": {{}}, "ContextRoot": {{}}, "ProbeTables": {{{}}}, "children": [{}]}})",
                      tables, modules));
    Build(fmt::format(R"({{"GameInitializer": {{}}, "children": [{}]}})", preInitializers));
    EXPECT_TRUE(RunUntil([] { return Scenes::Current() == "MainMenu" || Service<Application>().QuitRequested(); }));
  }
};

TEST_F(StartUpTest, InitialisesModulesByStageAndStartsThoseThatSucceeded) {
  StartUp("", R"({"name": "late", "ProbeA": {"loadingStage": 2}},
                 {"name": "broken", "ProbeB": {"frames": 1, "fails": true}},
                 {"name": "early", "ProbeC": {"loadingStage": -5, "frames": 3}})");
  EXPECT_EQ(Scenes::Current(), "MainMenu");
  // Stages run in ascending order and wait for each other: early, at -5, finishes its three frames
  // before late begins, though late is listed first. Starting begins after the last initialization
  // and leaves out the broken module.
  EXPECT_THAT(Service<Story>(), ElementsAre("init early", "init late", "start early", "start late"));
  EXPECT_FALSE(GameApplication::Instance()->GetModuleContainer().Get<ProbeB>());
  EXPECT_EQ(TakeErrors("broken"), 1);
  EXPECT_EQ(CountLogged("early access"), 0);
  // No component provides it, so the default must have stayed.
  EXPECT_TRUE(GameApplication::Instance()->GetConfigurationService().GetConfiguration("none").IsNull());
}

TEST_F(StartUpTest, AModuleAskedForAheadOfItsStageIsInitialisedOnce) {
  const Ref<Node> node = Build(R"({"name": "a", "GameApplication": {}, "ProbeA": {"loadingStage": 2, "frames": 9}})");
  // Asks for the module before Init has come to its stage. The single init entry below shows that
  // Init does not initialize it again.
  EXPECT_TRUE(node->Get<GameApplication>()->GetModuleContainer().Get<ProbeA>());
  EnumerableAction::RunToEnd(node->Get<GameApplication>()->Init(true));
  EXPECT_THAT(Service<Story>(), ElementsAre("init a(Clone)", "start a(Clone)"));
}

TEST_F(StartUpTest, ReportsHowLongAPauseLasted) {
  StartUp("");
  float seconds = 0;
  GameApplication::Instance()->GetApplicationEvents().Resumed().Listen(nullptr,
                                                                       [&](float paused) { seconds = paused; });
  engine.SetPaused(true);
  // The clock moves while the engine is paused, and this is the span that the resume signal has to
  // report.
  engine.Step(12.5);
  engine.SetPaused(false);
  EXPECT_NEAR(seconds, 12.5, 0.01);
}

// The limit is for a start-up that is stuck, not for one that waits for the player's answer to a dialog.
TEST_F(StartUpTest, ADialogThatWaitsForThePlayerHoldsTheLimit) {
  ProbeModals::asking = true;
  Write("Scenes/MainMenu.jsonc", "{}");
  Write("Framework/Brindle_Application.jsonc", R"({"GameApplication": {}, "ContextRoot": {},
      "ProbeTables": {"fault": "wait"}, "children": [{"ProbeModals": {}}]})");
  Build(R"({"GameInitializer": {}})");
  // More than twice the limit, yet the open dialog keeps the time from counting.
  RunSeconds(100);
  EXPECT_FALSE(Service<Application>().QuitRequested());
  ProbeModals::asking = false;
  // After the dialog closes, nearly the full limit is still to run: 44 seconds are too few, and
  // the next two take it past 45.
  RunSeconds(44);
  EXPECT_FALSE(Service<Application>().QuitRequested());
  EXPECT_TRUE(RunUntil([] { return Service<Application>().QuitRequested(); }, 2));
  EXPECT_THAT(Service<Application>().Failure(), HasSubstr("waited 45 seconds"));
  EXPECT_EQ(TakeErrors("Start-up failed"), 1);
  TakeErrors();
}

// The empty defaults let a case name just the template part that it breaks.
struct Fault {
  const char *reason, *tables = "", *modules = "", *preInitializers = "";
};

class FailedStartUpTest : public StartUpTest, public testing::WithParamInterface<Fault> {};

TEST_P(FailedStartUpTest, SaysWhyAndQuits) {
  StartUp(GetParam().tables, GetParam().modules, GetParam().preInitializers);
  EXPECT_THAT(Service<Application>().Failure(), HasSubstr(GetParam().reason));
  EXPECT_EQ(TakeErrors("Start-up failed"), 1);
  TakeErrors();
}

// One case for each way to fail. The module that needs 1000000 frames would take over four hours
// at 60 frames a second, so the limit ends it. In the last case the first pre-initializer
// succeeds, which shows that one failure among them is enough.
INSTANTIATE_TEST_SUITE_P(Faults, FailedStartUpTest,
                         testing::Values(Fault{"the database is unreadable", R"("fault": "table")"},
                                         Fault{"one of its start commands failed", R"("fault": "command")"},
                                         Fault{"waited 45 seconds for its modules and services", R"("fault": "wait")"},
                                         Fault{"waited 45 seconds", "", R"({"ProbeA": {"frames": 1000000}})"},
                                         Fault{"preparations failed", "", "",
                                               R"({"ProbePreInit": {}}, {"ProbePreInit": {"succeeds": false}})"}));

}  // namespace
}  // namespace nuvo
