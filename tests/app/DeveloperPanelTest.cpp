/*
 * Boots a development build against a fake game server and works its debug panel through taps, as
 * a tester would. Launch() opens the panel and has to come after a test's own overrides and before
 * its first tap. Effects are then read from three places: the panel's labels, the request lines
 * that the server recorded and the links that the application opened. Much of what a tap starts
 * ends only after an HTTP answer, so the helpers let game time pass before anything is read.
 */
#include <gmock/gmock.h>

#include "data/database/IGameDB.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "devtools/panel/DebugPanel.h"
#include "devtools/qa/TestSuiteView.h"
#include "engine/core/Frame.h"
#include "engine/platform/Http.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Pointers.h"
#include "engine/ui/TextInput.h"
#include "online/connection/NetworkCheck.h"
#include "online/connection/PlayerInfoService.h"
#include "online/events/EventSystemService.h"
#include "online/social/SocialStateModel.h"
#include "tests/app/BootTest.h"
#include "tests/support/FakeGameServer.h"
#include "tests/support/WithMouse.h"

namespace nuvo {
namespace {

using namespace testing;

// The markers of a row: green for a run that succeeded, red for one that the server failed,
// magenta for one whose precondition was not met.
constexpr Color kGreen{0, 1, 0}, kRed{1, 0, 0}, kMagenta{1, 0, 1};

/// A development build, logged in to a server.
class DeveloperPanelTest : public WithMouse<BootTest> {
 protected:
  void Launch() {
    Override("Scenes/CoverPage.jsonc", R"({"template": "Framework/SceneBase"})");
    Override("Config/connection.json", JsonText(server.ConnectionDocument()));
    Service<Application>().isDevelopmentBuild = true;
    // Gives HTTP real time in each frame's Draw phase, since RunSeconds counts the game's time and
    // not the server's.
    Frame::Every(Phase::Draw, [] { WaitForHttp(std::chrono::milliseconds(100)); });
    ASSERT_TRUE(Boot());
    RunSeconds(6);
    Tap("DebugButton");
  }

  static DebugPanel& Panel() { return *Node::FindComponent<DebugPanel>(); }
  // Each label of the log ends in a newline here, so a single captured message "once" reads
  // "once\n".
  static std::string Captured() {
    std::string text;
    for (const Ref<Label>& piece : Node::Find("LogPage/Scroll/Log")->GetAllInChildren<Label>())
      text += piece->text + "\n";
    return text;
  }

  // The text is put straight into the field while it is being edited. The tap on the title then
  // takes the focus away, which submits it.
  void SubmitPlayerId(std::string text) {
    Tap("PlayerIdToSwitch");
    Panel().playerIdToSwitch->text = std::move(text);
    Tap("Controls/Title");
    RunSeconds(2);
  }

  /// Taps that row of the open suite, and answers its marker and text.
  std::pair<Color, std::string> RunRow(int index) {
    const Ref<TestCaseView> row = Node::FindComponents<TestCaseView>().at(index);
    RunFrames();
    // A drag of no length is a tap at a point. The row is picked by its index, so its button is
    // reached by its place on the screen.
    Drag(ScreenRectOf(row->ActButton->GetNode())->Center(), {}, 0);
    RunSeconds(10);
    return {row->resultImage->color, row->details->text};
  }

  FakeGameServer server;
};

TEST_F(DeveloperPanelTest, TheButtonStepsThroughTheGamesOwnViewIfThereIsOne) {
  Override("Debug/GameDebugCanvas.jsonc", R"({"name": "Own", "active": false})");
  Launch();
  // Each pair is checked before the next tap, so the first one describes what the tap in Launch()
  // opened. From there the order is own view, panel, nothing, and own view again.
  for (const auto& [own, panel] : {std::pair(true, false), {false, true}, {false, false}, {true, false}}) {
    EXPECT_EQ(Node::Find("Own(Clone)") != nullptr, own);
    EXPECT_EQ(Node::Find("DebugPanel") != nullptr, panel);
    Tap("DebugButton");
  }
}

TEST_F(DeveloperPanelTest, OnlyANumberSwitchesThePlayerAndOnlyOnce) {
  Launch();
  // None of these is made of digits alone, so the one login on record is still the one from the
  // launch.
  for (const char* text : {"", "  ", "12a", "-5", "../7"}) SubmitPlayerId(text);
  EXPECT_THAT(server.RequestLines("/players/login"), SizeIs(1));
  SubmitPlayerId(" 123 ");
  // Enters and leaves the field with 123 still in it. The two requests expected below are the
  // launch's and the first switch's, so an unchanged id sends nothing.
  Tap("PlayerIdToSwitch");
  Tap("Controls/Title");
  RunSeconds(2);
  EXPECT_THAT(server.RequestLines("/players/login"), ElementsAre(_, HasSubstr("playerId=123&")));
  EXPECT_EQ(Panel().playerId->text, "123");
}

TEST_F(DeveloperPanelTest, ALoginIsCapturedOnceAndMailedWithoutItsToken) {
  Launch();
  // However often the button is tapped, one capture at most may be listening: a listener left by
  // an earlier tap would write "once" twice.
  for (int taps = 0; taps < 5; ++taps) Tap("CaptureLog");
  Log::Info("once");
  Guarded("the test", [] { throw std::runtime_error("not captured"); });
  // Claims the error that Guarded reported. The exact match below also shows that this error
  // stayed out of the captured log.
  TakeErrors("not captured");
  RunFrames();
  EXPECT_EQ(Captured(), "once\n");

  SubmitPlayerId("123");
  Tap("SendEmail");
  EXPECT_THAT(Service<Application>().OpenedUrls(), IsEmpty());
  // Until this row is saved there is no address to mail to, so the first tap opened nothing.
  // Saving changes only the database; Load() brings the address into the model.
  Main().Get<IGameDB>().SaveConfig("general_parameter_config", "VANTAAdminEmail",
                                   R"({"id": "VANTAAdminEmail", "type": "string", "value": "qa@example.test"})");
  Main().Get<GeneralParameterConfigModel>().Load();
  Tap("SendEmail");
  // One matcher serves both the log on the screen and the mail, so the token has to be gone from
  // each of them while the login response itself is kept.
  const auto loginWithoutToken = AllOf(HasSubstr("HandleLoginResponse"), Not(HasSubstr(FakeGameServer::kTokenPrefix)));
  EXPECT_THAT(Captured(), loginWithoutToken);
  EXPECT_THAT(Service<Application>().OpenedUrls(), ElementsAre(AllOf(StartsWith("mailto:qa@"), loginWithoutToken)));
}

TEST_F(DeveloperPanelTest, TouchesPassThroughASeeThroughLog) {
  Launch();
  Tap("CaptureLog");
  // The log starts opaque and each pass taps only after its check: it catches the touch, lets it
  // through, then catches it again.
  for (const bool catches : {true, false, true}) {
    EXPECT_EQ(Pointers::HitTest(MiddleOf("LogPage")) != nullptr, catches);
    Tap("Transparency");
  }
}

TEST_F(DeveloperPanelTest, TheEventRowsFollowTheirPreconditionsAndTheServersAnswers) {
  Launch();
  Main().Get<IGameDB>().SaveConfig(
      "event_config", "A", R"({"id": "A", "startTime": "2019-04-01T00:00:00", "endTime": "2019-06-01T00:00:00"})");
  Main().Get<EventConfigModel>().Load();
  // The events are worked out from the loaded config, so the row has to be saved and loaded first.
  Main().Get<EventSystemService>().PopulateNextEvents();
  Tap("FakeNoNetwork");
  Tap("Suites/Events");
  EXPECT_THAT(RunRow(0), Pair(kMagenta, "No Network Connection"));
  // With the network back, the same row stops at its next precondition, the missing player name,
  // and turns green only once that is set too.
  Main().Get<NetworkCheck>().SetFakeNoConnection(false);
  EXPECT_THAT(RunRow(0), Pair(kMagenta, HasSubstr("without a defined player name")));

  Main().Get<SocialStateModel>().SetPlayerName("Ann");
  EXPECT_THAT(RunRow(0), Pair(kGreen, _));
  EXPECT_THAT(RunRow(1), Pair(kGreen, StartsWith("Got Top leaderboard:\nPlayer Rank::2\nLeaderboard data::[[")));
  server.Misbehave("/events", FakeGameServer::Misbehaviour::Error500);
  EXPECT_THAT(RunRow(1), Pair(kRed, HasSubstr("500")));
}

TEST_F(DeveloperPanelTest, EveryRowOfEverySuiteRunsWithoutAnError) {
  Launch();
  for (const auto& [suite, rows] : std::map<std::string, size_t>{{"Requests", 2},
                                                                 {"Events", 4},
                                                                 {"Energy", 2},
                                                                 {"Teams", 2},
                                                                 {"Publishing", 6},
                                                                 {"Social", 3},
                                                                 {"Store", 1}}) {
    Tap("Suites/" + suite);
    ASSERT_THAT(Node::FindComponents<TestCaseView>(), SizeIs(rows)) << suite;
    // The clicks are dispatched without a pause, so the rows of a suite run side by side, wherever
    // they lie on the screen. No marker is checked, so a row may end in any colour.
    for (const Ref<TestCaseView>& row : Node::FindComponents<TestCaseView>()) row->ActButton->clicked.Dispatch();
    RunSeconds(1);
    // Closed before the next suite opens, so that the count of rows takes in one suite only.
    Tap("CloseSuite");
  }
}

}  // namespace
}  // namespace nuvo
