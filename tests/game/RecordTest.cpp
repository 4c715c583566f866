/*
 * Changes a game record, then reads the stored row or loads the record again to see what was kept.
 * Changes reach the database without any call to save, so a second Load() shows just what was
 * written. Rows that are old, damaged or out of range are put in directly to check how much of a
 * record survives them.
 */
#include <gmock/gmock.h>

#include "engine/platform/Version.h"
#include "game/record/GameRecordStateModel.h"
#include "presentation/platform/NuvoPlatformSpecialSettings.h"
#include "tests/support/DataTest.h"

namespace nuvo {
namespace {

class RecordTest : public DataTest {
 protected:
  // Each call makes a new model from the stored row, so calling it twice stands for leaving the
  // game and coming back.
  std::shared_ptr<GameRecordStateModel> Load() { return mainContext.Make<GameRecordStateModel>(); }
};

TEST_F(RecordTest, EveryChangeIsStoredAndAnOlderRowKeepsTheDefaults) {
  // The row has a single field. The others take their defaults, such as 380 for currentLevelPoint,
  // and the first change writes all 58.
  db->UpdateState("GameRecordState", R"({"fansValue": 10})");
  const auto record = Load();
  record->fansValue += 5;
  record->boyType = GameBoyCharaterTypes::Artist;
  record->AddSceneComplteCount(GameSceneId::Spa);
  EXPECT_TRUE(record->AppIsNewInstalled());

  const Json stored = ParseJson(StoredState("GameRecordState"));
  EXPECT_EQ(stored.size(), 58);
  EXPECT_EQ(stored["fansValue"], 15);
  EXPECT_EQ(stored["currentLevelPoint"], 380);
  // The keys are checked in their stored spelling, since existing rows are found by it.
  EXPECT_EQ(stored["BoyTpe"], 3);
  EXPECT_EQ(stored["SceneCompletCount"]["Spa"], 1);
  // One version everywhere: what --version prints, the record keeps and the cover page shows.
  EXPECT_EQ(NuvoCurrentBundleVersion::version, Version());
  EXPECT_EQ(Version(), "1.0");
  EXPECT_EQ(stored["appVersion"], std::string(Version()));
  EXPECT_FALSE(Load()->AppIsNewInstalled());
}

TEST_F(RecordTest, AWellPlayedRecordIsStoredAsItsTreeWouldBeWritten) {
  const auto record = Load();
  // Quotes, a tab, a backslash and a letter beyond ASCII all need care when written as JSON. The
  // stored text must match a fresh serialisation of the state character for character.
  record->SetCharacterRecord(GameCharacterTypes::Ada, {"top", "skirt \"long\""});
  record->SetString("pet", "chat \xc3\xa9\tnoir");
  record->LevelParticleList = {"sparkle", "hearts"};
  record->AddShowRecordData(R"({"stage":2,"song":"a\\b"})");
  record->AddSceneComplteCount(GameSceneId::Spa);
  record->AddSceneComplteCount(GameSceneId::Dress);
  record->GirlHairColor = "0.1,0.25,1,1";
  record->fansValue += 123456;
  EXPECT_EQ(StoredState("GameRecordState"), JsonText(ToJson(record->GetState())));
}

// One value out of range costs that value alone: the rest of the record is played on, and nothing is set aside.
TEST_F(RecordTest, AValueOutOfRangeCostsOnlyItself) {
  // 9.9e307 is valid JSON and a finite double, so the row parses and only the conversion of this
  // one field fails.
  db->UpdateState("GameRecordState", R"({"fansValue": 9.9e307, "levelValue": 4})");
  const auto record = Load();
  EXPECT_EQ(record->fansValue, 0);
  EXPECT_EQ(record->levelValue, 4);
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("GameRecordData.fansValue is left at its default")));
  record->fansValue += 5;
  EXPECT_EQ(ParseJson(StoredState("GameRecordState"))["levelValue"], 4);
  EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(RecordTest, FirstTimesGoByWholeNames) {
  const auto record = Load();
  // "BoyDress" contains "Dress", so a plain substring search would take the second scene for
  // entered. Entering Dress twice adds it once.
  record->SetFirstEnteredScene(GameSceneId::BoyDress, false);
  EXPECT_TRUE(record->firstEnterScene(GameSceneId::Dress));
  record->SetFirstEnteredScene(GameSceneId::Dress, false);
  record->SetFirstEnteredScene(GameSceneId::Dress, false);
  EXPECT_EQ(record->EnteredScenesString(), ";BoyDress;Dress");

  record->setFirstClickCategory("Spa_PimpleSwab", false);
  record->setFirstClickCategory("Spa_Pimple", false);
  // True takes the name out again. Removing by substring would also cut into ";Spa_PimpleSwab" and
  // leave "Swab" behind.
  record->setFirstClickCategory("Spa_Pimple", true);
  EXPECT_EQ(Load()->GetState().firstClickCategory, ";Spa_PimpleSwab");
}

TEST_F(RecordTest, AnOutfitComesBackAndADamagedOneIsNone) {
  Load()->SetCharacterRecord(GameCharacterTypes::Ada, {"top", "skirt"});
  const NuvoCharacterRecordData outfit = Load()->GetCharacterRecordData();
  EXPECT_EQ(outfit.ToJsonString(), R"({"characterType":"Ada","clothesContentString":";top;skirt"})");
  EXPECT_THAT(outfit.GetRecordClothesList(), testing::ElementsAre("top", "skirt"));

  // Either fault empties the whole outfit: an unknown character drops valid clothes, and clothes
  // of the wrong type drop a valid character.
  for (const char* text : {"", "{}", "{", "[1]", R"({"characterType":"Zed","clothesContentString":";top"})",
                           R"({"characterType":"Ada","clothesContentString":[]})"}) {
    const NuvoCharacterRecordData damaged(text);
    EXPECT_EQ(damaged.GetRecordCharacterType(), GameCharacterTypes::None) << text;
    EXPECT_THAT(damaged.GetRecordClothesList(), testing::IsEmpty()) << text;
  }
}

}  // namespace
}  // namespace nuvo
