/*
 * Checks how objects are wired together and how signals drive commands. The tests bind types into
 * a parent context and a child that sees the parent's shared rows, dispatch signals, and read back
 * a diary that the injected helpers append to. The diary's order tells who ran, when and with
 * which data. Signals and promises are also tried on their own, without a context.
 */
#include <gmock/gmock.h>

#include "engine/flow/Context.h"
#include "engine/flow/NamedBindings.h"
#include "engine/flow/Promise.h"
#include "engine/scene/Mediation.h"
#include "engine/scene/View.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary : std::vector<std::string> {};
struct IClock {
  virtual ~IClock() = default;
};
struct Sync;
// Needs a Sync while Sync needs an IClock, so one of the two must be handed out before its own
// injection is over. The hook's text tells whether the field was filled by then.
struct Clock : Injectable, IClock {
  void OnInjected() override { diary->push_back(sync ? "clock" : "clock without sync"); }
  Inject<Diary> diary{this};
  Inject<Sync> sync{this};
};
struct Sync : Injectable {
  void OnInjected() override { diary->push_back("sync"); }
  Inject<Diary> diary{this};
  Inject<IClock> clock{this};
};

struct GoSignal : Signal<std::string> {};
struct ResumeSignal : Signal<> {};
struct NoteCommand : Command {
  void Execute() override { diary->push_back(*word); }
  Inject<Diary> diary{this};
  Inject<std::string> word{this};
};
// Releases itself before Execute returns, so a sequence has to notice a release that comes from
// inside the call.
struct AtOnceCommand : Command {
  void Execute() override {
    Retain();
    Release();
  }
};
struct WaitingCommand : Command {
  void Execute() override {
    Retain();
    resume->Listen(this, &WaitingCommand::Release);
  }
  Inject<ResumeSignal> resume{this};
};
// Reads its injected word two frames after Execute returned, which needs the command and its
// fields to outlive the call.
struct LingeringCommand : NoteCommand {
  void Execute() override { Run(Later()); }
  Routine Later() {
    co_await Frames(2);
    NoteCommand::Execute();
  }
};

class ContextTest : public EngineTest {
 protected:
  ContextTest() { main.Bind<Diary>().ToValue(&diary).Shared(); }

  // Declared before the contexts and so destroyed after them, since main is bound to its address.
  Diary diary;
  Context main, game{&main};
};

TEST_F(ContextTest, ACycleOfSingletonsIsBuiltOnceAndShared) {
  // Both keys lead to one Clock, whichever of them is asked for first.
  main.Bind<IClock, Clock>().To<Clock>().Singleton().Shared();
  main.Bind<Sync>().Singleton().Shared();
  EXPECT_TRUE(diary.empty());
  EXPECT_EQ(game.Get<Sync>().clock, &main.Get<IClock>());
  EXPECT_EQ(&game.Get<IClock>(), static_cast<IClock*>(&main.Get<Clock>()));
  EXPECT_THAT(diary, ElementsAre("clock", "sync"));
}

TEST_F(ContextTest, LocalRowsShadowSharedOnesAndAnUnboundKeyIsNamed) {
  main.Bind<ResumeSignal>().Singleton().Shared();
  game.Bind<ResumeSignal>().Singleton();
  main.Bind<GoSignal>();
  // The diary is found through main's shared row, which leaves IClock as the missing dependency
  // that the error must name.
  game.Bind<Sync>().Singleton();
  EXPECT_NE(&game.Get<ResumeSignal>(), &main.Get<ResumeSignal>());
  game.Unbind<ResumeSignal>();
  EXPECT_EQ(&game.Get<ResumeSignal>(), &main.Get<ResumeSignal>());
  EXPECT_NE(main.GetNew<GoSignal>(), main.GetNew<GoSignal>());
  EXPECT_FALSE(game.IsBound<GoSignal>());
  EXPECT_THAT([&] { game.Get<Sync>(); }, ThrowsMessage<InjectionError>(HasSubstr("IClock, for Sync")));
}

TEST_F(ContextTest, ASequenceWaitsForRetainedCommandsAndRunsBeforeListeners) {
  main.Bind<ResumeSignal>().Singleton();
  main.Bind<GoSignal>().Singleton();
  main.Get<GoSignal>().Listen(nullptr, [&] { diary.push_back("listener"); });
  main.On<GoSignal>().Run<AtOnceCommand, NoteCommand, WaitingCommand, NoteCommand>().InSequence().Once();
  // AtOnceCommand passes straight on, the note writes "first", and WaitingCommand holds the
  // sequence. The listener is called all the same: it waits for the commands' turn, not for their
  // release.
  main.Get<GoSignal>().Dispatch("first");
  // Once has used up the mapping, so this adds just "listener".
  main.Get<GoSignal>().Dispatch("second");
  // The last note still writes "first": a held sequence keeps the arguments of the dispatch that
  // began it.
  main.Get<ResumeSignal>().Dispatch();
  main.Get<ResumeSignal>().Dispatch();
  EXPECT_THAT(diary, ElementsAre("first", "listener", "listener", "first"));
}

TEST_F(ContextTest, ASignalsArgumentsStandInForRowsOfTheirTypeForOneDispatch) {
  std::string row = "row";
  main.Bind<std::string>().ToValue(&row);
  main.On<GoSignal>().Run<NoteCommand>();
  main.Get<GoSignal>().Dispatch("first");
  main.Get<GoSignal>().Dispatch("second");
  EXPECT_EQ(main.Get<std::string>(), "row");
  EXPECT_THAT(diary, ElementsAre("first", "second"));
}

TEST_F(ContextTest, ACommandLivesAsLongAsItsRoutine) {
  main.On<GoSignal>().Run<LingeringCommand>();
  main.Get<GoSignal>().Dispatch("late");
  RunFrames(3);
  EXPECT_THAT(diary, ElementsAre("late"));
}

TEST_F(ContextTest, DataBindsOnlyTheAllowedPairs) {
  NamedBindings names;
  names.Allow<IClock, Clock>();
  names.BindFromJson(main, R"([{"Bind": "Some.IClock", "To": "Clock", "Options": ["ToSingleton", "CrossContext"]}])");
  EXPECT_TRUE(game.IsBound<IClock>());
  // A pair that was not allowed, a key of the wrong type and broken JSON all end in the same
  // exception type.
  for (const char* bad : {R"([{"Bind": "IClock", "To": "Sync"}])", R"([{"Bind": 3}])", "["})
    EXPECT_THROW(names.BindFromJson(main, bad), InjectionError) << bad;
}

TEST_F(ContextTest, AViewBringsTheViewsBelowItAndItsMediator) {
  struct DollView : View {
    Inject<Diary> diary{this};
  };
  struct Shadow : Component {
    Inject<DollView> doll{this};
  };
  Mediate<DollView, Shadow>(game);
  const Ref<Node> room = Node::Create("Room");
  const Ref<DollView> doll = Node::Create("Doll", room)->Add<DollView>();
  // Joining must reach views on inactive nodes too.
  doll->GetNode().SetActive(false);
  room->Add<View>()->JoinContext(game);
  EXPECT_EQ(doll->diary, &diary);
  EXPECT_EQ(doll->Get<Shadow>()->doll, doll.Get());
}

TEST_F(ContextTest, ASignalWorksOnASnapshotAndListenersEndWithTheirOwner) {
  Signal<int> signal;
  Tracked removed;
  auto destroyed = std::make_unique<Tracked>();
  // Runs first and changes the list under the running dispatch. The new listener misses 1 and
  // hears 2, the two that lost their place stay silent, and the exception is logged without
  // stopping "plain 1".
  signal.ListenOnce(nullptr, [&](int value) {
    signal.Listen(nullptr, [&](int later) { diary.push_back(fmt::format("added {}", later)); });
    signal.Unlisten(&removed);
    destroyed.reset();
    throw std::runtime_error("boom");
  });
  signal.Listen(&removed, [&] { diary.push_back("removed"); });
  signal.Listen(destroyed.get(), [&] { diary.push_back("destroyed"); });
  signal.Listen(nullptr, [&](int value) { diary.push_back(fmt::format("plain {}", value)); });
  signal.Dispatch(1);
  signal.Dispatch(2);
  signal.RemoveAllListeners();
  signal.Dispatch(3);
  EXPECT_THAT(diary, ElementsAre("plain 1", "plain 2", "added 2"));
  EXPECT_EQ(TakeErrors("boom"), 1);
}

TEST_F(ContextTest, APromiseSettlesOnceAndServesLateHandlers) {
  const Promise<std::string> promise;
  auto note = [&](const std::string& text) { diary.push_back(text); };
  promise.Then(nullptr, note).Catch(nullptr, note);
  promise.Resolve("yes");
  promise.Reject("no");
  promise.Resolve("again");
  // The promise is settled by now, so Then is served at once with the first value, and Catch stays
  // silent.
  promise.Then(nullptr, note).Catch(nullptr, note);
  EXPECT_THAT(diary, ElementsAre("yes", "yes"));
}

}  // namespace
}  // namespace nuvo
