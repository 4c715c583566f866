/*
 * Pins down how a show is written as text and read back, and how it is scored. One group of tests
 * sends a RecordVideoData through ToText, ParseElement and FromElement and feeds damaged lists and
 * names to its static parsers; the other calls the static scoring functions of
 * GameShowSceneManager directly. The tests build their own data and share no state, so they may
 * run in any order.
 */
#include <gtest/gtest.h>

#include "game/registry/CharacterTypes.h"
#include "game/registry/DanceData.h"
#include "minigames/stage/show/GameShowSceneManager.h"
#include "minigames/stage/show/RecordVideoData.h"

namespace nuvo {
namespace {

TEST(RecordVideoData, ItsTextKeepsTheFieldsInOrderAndReadsBackWhole) {
  RecordVideoData record;
  record.showTimesIndex = 3;
  record.kissRandomID = 2;
  record.showName = "1_1";
  record.animOrderIndex = "0;4;";
  record.AddEffect(7, "Sound_Harp");
  record.AddEffect(12, "Light_Effect_Pink");
  const std::string text = record.ToText();
  EXPECT_LT(text.find("\"showTimesIndex\""), text.find("\"kissRandomID\""));
  EXPECT_LT(text.find("\"boyType\""), text.find("\"isNew\""));

  const RecordVideoData read = RecordVideoData::FromElement(*RecordVideoData::ParseElement(text));
  EXPECT_EQ(read.showName, "1_1");
  EXPECT_EQ(read.danceEffectData, "7,Sound_Harp;12,Light_Effect_Pink;");
  // isNew is not set above, so true is what a new record starts with. FromElement gives false for
  // an absent key, so the two defaults must not be merged.
  EXPECT_TRUE(read.isNew);
}

TEST(RecordVideoData, MissingKeysTakeTheReadersDefaults) {
  const RecordVideoData read = RecordVideoData::FromElement(Json::object());
  EXPECT_EQ(read.fansNum, "0");
  EXPECT_FALSE(read.isNew);
  EXPECT_EQ(read.kissRandomID, 0);
  EXPECT_EQ(RecordVideoData::ShowNameOf(Json::object()), "-1");
}

TEST(RecordVideoData, ListsDropWhatCannotBeStaged) {
  EXPECT_EQ(RecordVideoData::Split(";a;;b;"), (std::vector<std::string>{"a", "b"}));
  // A move outside the eight clips is dropped, as are pieces that are no number.
  EXPECT_EQ(RecordVideoData::ParseMoves("0;7;8;22;-1;x;3;"), (std::vector<int>{0, 7, 3}));
  // Two of the five pieces survive: x is no number, 5 has an empty name and 9 has no comma.
  const std::vector<RecordEffectData> effects =
      RecordVideoData::ParseEffects("0,Sound_Bells;x,Sound_Harp;5,;9;12,Particle_Stars;");
  ASSERT_EQ(effects.size(), 2u);
  EXPECT_EQ(effects[0].timeIndex, 0);
  EXPECT_EQ(effects[1].effectName, "Particle_Stars");
}

TEST(RecordVideoData, StoredTextThatIsNoRecordIsRefused) {
  for (const char* text : {"", "[1, 2]", "not json", "\"text\""})
    EXPECT_FALSE(RecordVideoData::ParseElement(text)) << text;
}

TEST(RecordVideoData, NamesFromARecordMayNotLeaveTheirFolder) {
  for (const char* name : {"ShowRecordTexture_1_0", "dance_scene_03"}) EXPECT_TRUE(RecordVideoData::IsSafeName(name));
  // The pair of dots is refused even inside x..y, where it is no path step.
  for (const char* name : {"", "../game", "a/b", "a\\b", "x..y"})
    EXPECT_FALSE(RecordVideoData::IsSafeName(name)) << name;
}

TEST(RecordVideoData, AnUnknownPartnerIsTheJock) {
  EXPECT_EQ(RecordVideoData::ParseBoyType("Rebel"), GameBoyCharaterTypes::Rebel);
  for (const char* name : {"", "None", "Pirate"})
    EXPECT_EQ(RecordVideoData::ParseBoyType(name), GameBoyCharaterTypes::Jock) << name;
}

TEST(ShowScores, EachDistinctMoveCountsOnceAndTheSumIsHeld) {
  struct Case {
    std::array<int, 5> moves;
    std::array<bool, 5> advanced;
    int score;
  };
  // A plain move is worth 300 and an advanced one 600. Five advanced moves make 3000, which is
  // held at 2700. In the last case 5 counts once, by its first, plain place, so the flag at its
  // second place adds nothing: 300 + 300 = 600. A -1 is an empty place.
  const Case cases[] = {
      {{0, 1, 2, 3, 4}, {true, true, true, true, true}, 2700},      {{0, 1, 2, 3, 4}, {}, 1500},
      {{2, 2, 2, 2, 2}, {true, false, false, false, false}, 600},   {{-1, -1, -1, -1, -1}, {}, 0},
      {{-1, 5, -1, 5, 1}, {false, false, false, true, false}, 600},
  };
  for (const Case& c : cases) {
    DanceData dance;
    dance.designDanceDataArray = c.moves;
    dance.designDanceAdvancedArray = c.advanced;
    EXPECT_EQ(GameShowSceneManager::DanceScoreOf(dance), c.score);
  }
}

TEST(ShowScores, TheStageScoresByVenueAndAnotherNameKeepsTheLast) {
  EXPECT_EQ(GameShowSceneManager::StageScoreOf("dance_scene_03"), 200);
  EXPECT_EQ(GameShowSceneManager::StageScoreOf("dance_scene_05"), 400);
  EXPECT_FALSE(GameShowSceneManager::StageScoreOf("dance_scene_06"));
}

TEST(ShowRecord, OnlyTheLastLipColourIsKeptAndAtTheEnd) {
  // Lipstick and lipgloss count as one kind, so the later replaces the earlier.
  EXPECT_EQ(GameShowSceneManager::MakeupToolsText({"eye_1", "makeup_Lipstick_2", "cheek_1", "makeup_lipgloss_3"}),
            "eye_1;cheek_1;makeup_lipgloss_3;");
  EXPECT_EQ(GameShowSceneManager::MakeupToolsText({}), "");
}

}  // namespace
}  // namespace nuvo
