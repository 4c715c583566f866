/*
 * Exercises the game's database layer on real SQLite files, from single statements up to the
 * models that hold state and catalogue rows in memory. A test writes through db or a model, then
 * compares the returned success, the model's memory, the stored row and the reported errors. The
 * live file is the one the game writes; the shipped one is edited through a GameDB opened with
 * inEditor. Failures are provoked by a second connection that holds a lock, by FailingDisk or by
 * broken JSON.
 */
#include <gmock/gmock.h>

#include "data/database/Installation.h"
#include "data/database/Sqlite.h"
#include "data/items/ItemConfigModelExtension.h"
#include "data/progress/LevelStateModel.h"
#include "data/progress/ProgressStateModel.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "data/settings/SettingsStateModel.h"
#include "tests/data/FailingDisk.h"
#include "tests/support/DataTest.h"
#include "util/CollectionExtensions.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;
using GameDBTest = DataTest;

TEST_F(GameDBTest, TextFromOutsideIsNeverTakenForSql) {
  const std::string nasty = "'); DROP TABLE state; --";
  EXPECT_TRUE(db->SaveSyncInfo("playerId", nasty));
  EXPECT_EQ(db->LoadSyncInfo("playerId"), nasty);
  EXPECT_TRUE(db->UpdateSharedState(LevelStateData{.id = nasty, .score = 1}));
  // The second update with the same id must replace the first row, so the quote in the id has to
  // survive both writing and matching.
  EXPECT_TRUE(db->UpdateSharedState(LevelStateData{.id = nasty, .score = 2}));
  EXPECT_THAT(db->LoadSharedState<LevelStateData>(), ElementsAre(testing::Field(&LevelStateData::score, 2)));

  EXPECT_TRUE(db->Transact([&] {
    // SQL cannot bind a table name as a parameter, so names must be vetted instead. The three have
    // the right ending around foreign SQL, are a real table of the wrong kind, or look right but
    // do not exist.
    for (const char* table : {"item_config; DROP TABLE state; --_config", "state", "no_state"}) {
      EXPECT_FALSE(db->SaveConfig(table, "settingsState", "x"));
      EXPECT_FALSE(db->SaveSharedState(table, "settingsState", "x"));
    }
    // Refused calls must not spoil the transaction around them, which still has to succeed.
    return !db->SyncState(nasty, "x") && !db->SaveSyncInfo("unknown", "x");
  }));
  EXPECT_EQ(StoredState("settingsState"), "{}");
}

TEST_F(GameDBTest, TheTokenReachesNeitherDiskNorLog) {
  // A second GameDB on the same live file, with debugQueries on so that the log is put to the test
  // as well.
  GameDB talkative({.shipped = shippedFile, .live = liveFile, .debugQueries = true});
  talkative.InitDB();
  talkative.SaveSyncInfo("token", "sesame");
  EXPECT_EQ(talkative.LoadSyncInfo("token"), "sesame");
  // Searches the raw bytes of the file, not just its rows. The token must still be readable from
  // the same instance.
  EXPECT_EQ(ReadFile(liveFile)->find("sesame"), std::string::npos);
  EXPECT_THAT(logged, testing::Each(testing::Not(HasSubstr("sesame"))));
}

// Follows rows through an upload. Local updates are outdated, while data that came from the server
// is not. Fetching the outdated rows puts them in progress, and finishing the upload moves only
// rows still in that state to updated.
TEST_F(GameDBTest, RowsStayOutdatedUntilTheirLatestDataIsUploaded) {
  db->UpdateState("teamState", "1");
  db->UpdateState("matchState", "1");
  db->SyncState("socialState", "1");
  db->SaveSharedState("level_state", "a", "mine", SyncStatus::Outdated);
  db->SaveSharedState("event_state", "b", "the server's");
  const SyncUpdates first = db->GetOutdatedData();
  EXPECT_THAT(first.playerData, ElementsAre(Pair("matchState", "1"), Pair("teamState", "1")));
  EXPECT_THAT(first.listStateData, ElementsAre(Pair("level_state", ElementsAre("mine"))));

  // Starting again returns rows stuck in progress to outdated, so the same data is offered once
  // more.
  db->InitDB();  // The run ended during the upload.
  EXPECT_EQ(db->GetOutdatedData().listStateData, first.listStateData);
  // Changed while its upload is under way, teamState becomes outdated again. Finishing must then
  // settle matchState but leave the newer "2" to be sent.
  db->UpdateState("teamState", "2");
  db->SetSyncStatus(SyncStatus::InProgress, SyncStatus::Updated);
  EXPECT_THAT(db->GetOutdatedData().playerData, ElementsAre(Pair("teamState", "2")));
}

TEST_F(GameDBTest, ABusyFileFailsTheSaveAndTheNextOneCatchesUp) {
  auto& settings = Get<SettingsStateModel>();
  {
    Sqlite other(liveFile, Sqlite::Mode::ReadWrite);
    // The exclusive lock lasts until `other` is closed at the end of the block, so the save fails
    // even after repeated attempts, yet reports one error.
    other.Execute("BEGIN EXCLUSIVE");
    EXPECT_FALSE(settings.ToggleSound());
    EXPECT_EQ(TakeErrors("locked"), 1);
    EXPECT_THAT(logged, testing::Contains("GameDB Query failed due locked database, attempting to fix #2"));
  }
  EXPECT_TRUE(settings.ToggleMusic());
  // The sound setting failed to reach the file but stayed in memory, so saving the music setting
  // writes both.
  EXPECT_THAT(StoredState("settingsState"), HasSubstr(R"("sound":false,"music":false)"));
}

TEST_F(GameDBTest, AWriteIsTriedAgainAndReportedWhenItKeepsFailing) {
  // Gives the later clearing a row to delete; with nothing to delete it would write nothing and
  // could not fail.
  db->UpdateSharedState(LevelStateData{.id = "1"});
  {
    // FailingDisk keeps its counters in static members and its destructor restores the system
    // calls, so this one must be gone before the next is made.
    const FailingDisk hiccup(1, FailingDisk::Fails::Once);
    EXPECT_TRUE(Get<ProgressStateModel>().ReportScore(5, false));
  }
  const FailingDisk full(1, FailingDisk::Fails::FromThenOn);
  EXPECT_FALSE(Get<ProgressStateModel>().ReportScore(6, false));
  EXPECT_FALSE(db->SetStateDataAsOutdated());
  EXPECT_FALSE(db->ClearSharedStateData("level_state"));
  // One error for each of the three calls, however often each was tried.
  EXPECT_EQ(TakeErrors("disk is full"), 3);
  EXPECT_THAT(logged, testing::Contains(HasSubstr("GameDB Query failed due error (not fixed): ")));
}

TEST_F(GameDBTest, AnUnreadableStateRowIsKeptBeforeItIsOverwritten) {
  // JSON cut off in the middle, as an unreadable row. The model reports it and falls back to its
  // defaults.
  db->UpdateState("settingsState", R"({"sound": false, "mus)");
  auto& settings = Get<SettingsStateModel>();
  EXPECT_EQ(TakeErrors("GameDB failed loading state: settingsState"), 1);
  EXPECT_TRUE(settings.SoundOn());

  const auto kept = liveFile.parent_path() / "settingsState.json";
  // A folder that is not empty blocks the path needed for keeping the old text. The save must then
  // be refused, since it would destroy the only copy.
  std::filesystem::create_directories(kept / "in the way");
  EXPECT_FALSE(settings.ToggleMusic());
  EXPECT_EQ(TakeErrors("Not overwriting"), 1);
  std::filesystem::remove_all(kept);
  EXPECT_TRUE(settings.ToggleMusic());
  EXPECT_EQ(ReadFile(kept.string() + ".broken"), R"({"sound": false, "mus)");
}

// The inner transaction throws and its result is ignored, while the outer body returns true. The
// whole must still fail, undoing the file and all three models.
TEST_F(GameDBTest, AFailedInnerTransactionUndoesFileAndModels) {
  auto& settings = Get<SettingsStateModel>();
  EXPECT_FALSE(db->Transact([&] {
    settings.ToggleSound();
    Get<LevelStateModel>().SetLevel({.id = "1"});
    Get<ProgressStateModel>().ReportLevel(3);
    db->Transact([]() -> bool { throw std::runtime_error("oops"); });
    return true;
  }));
  EXPECT_EQ(TakeErrors("oops"), 1);
  EXPECT_TRUE(settings.SoundOn());
  EXPECT_TRUE(Get<LevelStateModel>().GetAllSharedState().empty());
  EXPECT_EQ(Get<ProgressStateModel>().GetMaxLevel(), 0);
  EXPECT_EQ(StoredState("settingsState"), "{}");
  // The database must be usable again after the rollback.
  EXPECT_TRUE(settings.ToggleSound());
}

TEST_F(GameDBTest, ModelsReloadOnlyWhenASynchronisationNamesThem) {
  auto& settings = Get<SettingsStateModel>();
  auto& items = Get<ItemConfigModel>();
  // Changes the row behind the model's back, so the model keeps its old value until a signal names
  // it. The unknown key must not prevent loading.
  db->SyncState("settingsState", R"({"music": false, "unknown": 1})");
  AddConfigs("item_config", R"([{"id": "hat"}])");
  Get<SyncStatesSignal>().Dispatch({"teamState"});
  EXPECT_TRUE(settings.MusicOn());
  Get<SyncStatesSignal>().Dispatch({"teamState", "settingsState"});
  EXPECT_FALSE(settings.MusicOn());
  Get<SyncConfigsSignal>().Dispatch({"item_config"});
  EXPECT_TRUE(items.GetItem("hat"));

  // A text index cannot be loaded. The reload reports it once and leaves no items, not even the
  // hat loaded before.
  AddConfigs("item_config", R"([{"id": "bad", "index": "first"}])");
  Get<SyncConfigsSignal>().Dispatch({"item_config"});
  EXPECT_EQ(TakeErrors("ItemConfigData:GameDB Loading config item failed"), 1);
  EXPECT_TRUE(items.GetAllItems().empty());
}

TEST_F(GameDBTest, AListSkipsABadRowAndDeletesByACopy) {
  db->SaveSharedState("level_state", "bad", "[");
  auto& levels = Get<LevelStateModel>();
  levels.SetLevel({.id = "1", .itemsInUse = {{"hat", 1}}});
  // Deleting through a copy shows that the entry is matched by what it holds and not by its
  // address. The list is empty afterwards, so the bad row never entered it.
  const LevelStateData copy = levels.GetLevel("1");
  EXPECT_EQ(copy.itemsInUse.size(), 1u);
  EXPECT_TRUE(levels.DeleteSharedState(copy));
  EXPECT_TRUE(levels.GetAllSharedState().empty());
}

// An int is taken only if the type is spelt exactly and the whole text is a number, spaces around
// it aside: " 12 " gives 12, while "12x", type "Int", a bool and a missing id give the fallback 7.
TEST_F(GameDBTest, ParametersFallBackUnlessTypeAndTextFit) {
  AddConfigs("general_parameter_config", R"([{"id": "a", "type": "int", "value": " 12 "},
    {"id": "b", "type": "int", "value": "12x"}, {"id": "c", "type": "Int", "value": "12"},
    {"id": "d", "type": "bool", "value": "FALSE"}])");
  const auto& parameters = Get<GeneralParameterConfigModel>();
  EXPECT_EQ(parameters.GetInt("a", 7), 12);
  for (const char* id : {"b", "c", "d", "missing"}) EXPECT_EQ(parameters.GetInt(id, 7), 7) << id;
  // The fallback is true, so false can only come from the text, read regardless of case.
  EXPECT_FALSE(parameters.GetBool("d", true));
}

TEST_F(GameDBTest, CatalogueItemsBecomeWearables) {
  using namespace ItemConfigModelExtension;
  // The id of a property is itself JSON in a string, hence the escaped quotes.
  AddConfigs("item_config", R"([
    {"id": "z", "category": "BoyDU_Hair", "properties": [{"id": "{\"colorType\":\"Default\",\"tag\":\"a__b\"}"}]},
    {"id": "a", "category": "BoyDU_Hair", "properties": [{"id": "{\"colorType\":\"Color_Red\",\"scene\":\"Spa\"}"}],
     "assets": [{"id": "Model", "value": "m1"}, {"id": "Icon", "value": "i"}, {"id": "Model", "value": "m2"}]},
    {"id": "plain", "category": "BoyDU_Hair", "index": 0, "properties": [{"id": "{\"colorType\":\"Default\"}"}]},
    {"id": "torn", "category": "Dressup_Top", "properties": [{"id": "{\"colorT"}]}])");
  const auto& items = Get<ItemConfigModel>();
  const auto hair = GetNuvoAssetDatasByCategory(items, AssetCategoryType::BoyDU_Hair);
  // The item with index 0 comes first though it is listed third. The other two have no index and
  // keep the order of the rows, not that of their ids.
  ASSERT_THAT(ICollectionExtensions::Select(hair, &NuvoAssetData::targetAssetId), ElementsAre("plain", "z", "a"));
  EXPECT_EQ(int(hair[2]->targetCategoryType), 614);
  EXPECT_EQ(hair[2]->targetColorType, AssetColorType::Color_Red);
  EXPECT_EQ(hair[2]->targetVersion, 1);
  // Both Model paths are kept in order, and the Icon is left out.
  EXPECT_THAT(hair[2]->targetSMRPaths, ElementsAre("m1", "m2"));
  // Splitting "a__b" at each underscore keeps the empty piece in the middle.
  EXPECT_THAT(GetAssetDataTags(items, "z"), ElementsAre("a", "", "b"));
  EXPECT_EQ(GetItemsByCategoryAndScene(items, AssetCategoryType::BoyDU_Hair, "Spa").size(), 1u);
  EXPECT_EQ(GetBasicAssetDataByCategoryAndIndex(items, AssetCategoryType::BoyDU_Hair)->targetAssetId, "plain");

  // Broken properties and an unknown id both give null and an error, not an exception.
  EXPECT_FALSE(GetNuvoAssetDataById(items, "torn"));
  EXPECT_FALSE(GetNuvoAssetDataById(items, "withdrawn"));
  EXPECT_EQ(TakeErrors("torn") + TakeErrors("withdrawn"), 3);
}

// The game's own GameDB must throw when asked to edit configs. One opened with inEditor may, and
// its deletions return whether anything was removed, which is why the second DeleteAllConfigs is
// false.
TEST_F(GameDBTest, OnlyAContentToolEditsTheShippedFile) {
  EXPECT_ANY_THROW(db->DeleteAllConfigs("item_config"));
  EXPECT_ANY_THROW(db->InitLocalDB());
  EXPECT_EQ(TakeErrors("content tools"), 2);

  GameDB tool({.shipped = shippedFile, .inEditor = true});
  tool.InitLocalDB();
  tool.IncrementLocalDBVersion();
  EXPECT_EQ(CheckDBVersion(shippedFile), CheckDBVersion(liveFile) + 1);

  for (const char* id : {"it's", "hat"}) tool.SaveConfig("item_config", id, "{}");
  EXPECT_TRUE(tool.DeleteConfig("item_config", "it's"));
  EXPECT_TRUE(tool.DeleteAllConfigs("item_config"));
  EXPECT_FALSE(tool.DeleteAllConfigs("item_config"));

  const std::vector<StateRawData> before = tool.LoadStateRawData();
  // A copy with a new ID renames the row it was loaded from instead of adding one, so the old ID
  // can no longer be deleted. One row is then added and one removed, which leaves the number as
  // before.
  StateRawData renamed = before.at(0);
  renamed.ID = "renamed";
  EXPECT_TRUE(tool.SaveStateRawData("state", renamed));
  EXPECT_TRUE(tool.SaveStateRawData("state", StateRawData("new")));
  EXPECT_TRUE(tool.DeleteStateRawData("state", "renamed"));
  EXPECT_FALSE(tool.DeleteStateRawData("state", before[0].ID));
  EXPECT_EQ(tool.LoadStateRawData().size(), before.size());
}

// Statements are kept compiled, so the same one must serve again after a failure, inside its own rows, and past the
// number kept.
TEST(SqliteTest, AKeptStatementServesAgainAfterAFailureAndInsideItsOwnRows) {
  const auto file = std::filesystem::path(testing::TempDir()) / "kept.db";
  // The name is fixed, so a file left by an earlier run would already hold the table.
  std::filesystem::remove(file);
  Sqlite db(file, Sqlite::Mode::Create);
  db.ExecuteScript("CREATE TABLE t (v INTEGER PRIMARY KEY); INSERT INTO t VALUES (1), (2);");
  const std::string_view insert = "INSERT INTO t VALUES (?)";
  // The value 1 breaks the primary key. The same statement must then insert 3, which it can do
  // only if it was reset after the failure.
  EXPECT_THROW(db.Execute(insert, {1}), SqliteError);
  EXPECT_EQ(db.Execute(insert, {3}), 1);

  std::vector<int> pairs;
  // Both queries have the same text while the outer one is still stepping. Sharing one compiled
  // statement would disturb the outer rows; run apart, they give all nine pairs, such as 2 and 3
  // as 23.
  db.Query("SELECT v FROM t ORDER BY v", {}, [&](const Sqlite::Row& outer) {
    db.Query("SELECT v FROM t ORDER BY v", {},
             [&](const Sqlite::Row& inner) { pairs.push_back(outer.Int(0) * 10 + inner.Int(0)); });
  });
  EXPECT_THAT(pairs, ElementsAre(11, 12, 13, 21, 22, 23, 31, 32, 33));

  // A hundred different texts push older statements out. For i = 5 the result is 5 + 2 = 7.
  for (int i = 0; i < 100; ++i)
    EXPECT_EQ(db.QueryText(fmt::format("SELECT {} + v FROM t WHERE v = ?", i), {2}), std::to_string(i + 2));
  EXPECT_EQ(db.QueryText("SELECT count(*) FROM t"), "3");
}

}  // namespace
}  // namespace nuvo
