/*
 * Exercises the developer tools: the log buffer and mail link, the SQLite helper, the on-screen
 * log and the frame counter. The two plain tests call their code directly. The others work on a
 * real database file or on a view built from JSON, which needs frames to run before its text can
 * be read.
 */
#include <gmock/gmock.h>

#include "devtools/panel/LogCapture.h"
#include "devtools/tools/DebugLoadingView.h"
#include "devtools/tools/NuvoSqliteDBHelper.h"
#include "engine/core/Time.h"
#include "engine/platform/Files.h"
#include "engine/ui/Label.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using namespace testing;
using Rows = NuvoSqliteDBHelper::Reader;

TEST(LogBuffer, AFullOneKeepsItsBeginningInWholeCharactersAndTheNewestLine) {
  std::string flood;
  for (int i = 0; i < 15000; ++i) flood += "й";
  LogBuffer buffer;
  buffer.Append(flood);
  buffer.Append("newest");
  // Each letter takes two bytes, so the flood of 30000 is cut at 28000, between two letters, and
  // the newest line still gets in.
  EXPECT_EQ(buffer.Text(), flood.substr(0, 2 * 14000) + "newest\n");
}

TEST(MailReport, NeitherTheAddressNorTheLogCanAddAField) {
  const std::string url = MailReportUrl("qa@example.test?cc=spy", "1+1 &bcc=spy");
  // Escaped as %3F, the question mark cannot begin the fields early; in the log, & becomes %26 and
  // so cannot begin another.
  EXPECT_THAT(url, StartsWith("mailto:qa@example.test%3Fcc%3Dspy?subject=Nuvo%20-%20Device%20log&body=Please%20Enter"));
  EXPECT_THAT(url, EndsWith("-1%2B1%20%26bcc%3Dspy%0A%0A------------------"));
}

class SqliteHelperTest : public EngineTest {
 protected:
  // The order of these three counts: source needs folder and db needs source, and on destruction
  // db goes before its folder.
  TemporaryFolder folder;
  std::string source = "Data Source=" + (folder.Path() / "a.db").string();
  NuvoSqliteDBHelper db{source};
};

TEST_F(SqliteHelperTest, NamesAndValuesCannotChangeAStatement) {
  const std::string table = "t`; DROP TABLE x; --", sly = "' OR '1'='1";
  db.CreateTable(table, {"select", "age"}, {"TEXT", "INTEGER"});
  EXPECT_EQ(NuvoSqliteDBHelper::FindTable(table, source), 1);
  EXPECT_EQ(NuvoSqliteDBHelper::FindTable(sly, source), 0);
  db.InsertInto(table, {"Amy", "9"});
  db.InsertInto(table, {sly, "10"});
  db.InsertIntoSpecific(table, {"age", "select"}, {"11", "Sara"});
  db.UpdateInto(table, {"age"}, {"12"}, "select", sly);
  // Both conditions must hold here, and age compares as a number: as text, 12 would come before 9.
  EXPECT_EQ(db.SelectWhere(table, {"age"}, {"age", "select"}, {">", "<>"}, {"9", "Sara"}), (Rows{{"12"}}));
  // Here either match is enough: one row goes by its name, the other by its age of 9.
  db.Delete(table, {"select", "age"}, {sly, "9"});
  EXPECT_EQ(db.ReadFullTable(table), (Rows{{"Sara", "11"}}));
  db.DeleteContents(table);
  EXPECT_EQ(db.ReadFullTable(table), Rows{});
}

TEST_F(SqliteHelperTest, BadRequestsAreDatabaseErrors) {
  db.CreateTable("t", {"a"}, {"TEXT"});
  EXPECT_THROW(db.SelectWhere("t", {"a"}, {"a"}, {"= a OR a ="}, {"x"}), SqliteError);
  // SQLite can take an unknown name in double quotes for a string, which would give rows instead
  // of an error.
  EXPECT_THROW(db.SelectWhere("t", {"misspelt"}, {"a"}, {"="}, {"x"}), SqliteError);
  EXPECT_THROW(db.SelectWhere("t", {"a"}, {"a"}, {}, {"x"}), SqliteError);
  EXPECT_THROW(db.UpdateInto("t", {"a"}, {}, "a", "x"), SqliteError);
  db.CloseSqlConnection();
  EXPECT_THROW(db.ReadFullTable("t"), SqliteError);
  EXPECT_THROW(NuvoSqliteDBHelper(folder.Path().string()).ExecuteQuery("SELECT 1"), SqliteError);
}

class LoadingViewTest : public EngineTest {
 protected:
  void AddLines(int count) {
    for (int i = 0; i < count; ++i) DebugLoadingView::SetText(fmt::format("Line {}", ++lines_));
    RunSeconds(0.6);
  }

  Ref<DebugLoadingView> view = Build(R"({
    "DebugLoadingView": { "text": "Panel/Text", "pageIndicator": "Page", "logPanel": "Panel", "button": "Button",
                          "pageLeftButton": "Left", "pageRightButton": "Right", "scrollRect": "Panel" },
    "children": [
      { "name": "Panel", "rect": {}, "ScrollView": { "content": "Text" }, "children": [{ "name": "Text", "Label": {} }] },
      { "name": "Page", "Label": {} }, { "name": "Button" }, { "name": "Left" }, { "name": "Right" } ] })")
                                   ->Get<DebugLoadingView>();

 private:
  int lines_ = 0;
};

TEST_F(LoadingViewTest, ItKeepsEightPagesAndStaysOnTheOneBeingRead) {
  // A page holds 101 lines, so the next one opens the second page.
  AddLines(101);
  EXPECT_FALSE(view->pageLeftButton->IsActive());
  AddLines(1);
  EXPECT_EQ(view->pageIndicator->text, "2/2");
  view->PageLeft();
  AddLines(101);
  EXPECT_THAT(view->text->text, EndsWith(":Line 101\n"));
  for (int turn = 0; turn < 5; ++turn) view->PageRight();
  AddLines(6 * 101);
  EXPECT_EQ(view->pageIndicator->text, "8/8");
  for (int turn = 0; turn < 9; ++turn) view->PageLeft();
  RunSeconds(0.6);
  EXPECT_THAT(view->text->text, EndsWith(":Line 202\n"));
}

TEST_F(LoadingViewTest, AFilterHidesOrMarksLinesInAnyCase) {
  DebugLoadingView::HandleLog("12:00:Error: No Doll", "in Load", LogLevel::Error);
  DebugLoadingView::HandleLog("doll", "", LogLevel::Info);
  AddLines(1);
  view->UpdateFilter("doll");
  AddLines(1);
  // MatchesRegex covers the whole text, so the error is the only line shown: its time in front is
  // cut off, and the Info message is absent though it contains the word.
  EXPECT_THAT(view->text->text, MatchesRegex("[0-9.]+:<color=#FF0000>:Error: No Doll: in Load</color>\n"));
  view->ColorFilter = true;
  view->UpdateFilter("LINE");
  EXPECT_THAT(view->text->text, AllOf(HasSubstr("No Doll"), EndsWith(":Line 1</color>\n")));
  view->UpdateFilter("");
  EXPECT_THAT(view->text->text, EndsWith(":Line 2\n"));
}

using FpsCounterTest = EngineTest;

TEST_F(FpsCounterTest, ItShowsTheRateTimesTheTimeScale) {
  const Ref<Label> label = Build(R"({"Label": {}, "FpsCounterTxt": {}})")->Get<Label>();
  RunSeconds(0.6);
  EXPECT_EQ(label->text, "60.00 FPS");
  // Frames go on at scale 0, and the label still refreshes: 60 times 0 is 0.
  Time::SetScale(0);
  RunSeconds(1.1);
  EXPECT_EQ(label->text, "0.00 FPS");
}

}  // namespace
}  // namespace nuvo
