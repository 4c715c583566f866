/*
 * Tests how a boy's answer on a date is picked from a text table. A girl's animation record leads
 * to a text of entries, and PickReaction compares a roll with their thresholds to get the clip,
 * its timing and its score. The tests cover the game's own tables, hand-written texts, texts that
 * cannot be read and the talk clips that have several recordings.
 */
#include <set>

#include "characters/animation/DateChoosers.h"
#include "game/registry/GameData.h"
#include "minigames/stage/dates/DateReaction.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using DateReactionTest = EngineTest;

// The table is keyed by the record's address, so said must be the registry's own record; a copy
// would not be found and at would throw. The name is returned as a copy, since the tables end with
// this call.
std::string Answer(const NVAnimationData& said, int roll) {
  const GameData& c = GameData::Instance();
  RestaurantAnimationData tables;
  return PickReaction(tables.BoysAnimationData.at(GameBoyCharaterTypes::Musician).at(&said), roll, c).clip->AnimName;
}

TEST_F(DateReactionTest, TheRollFindsTheFirstThresholdAboveIt) {
  const GameData& c = GameData::Instance();
  struct Case {
    // A reference, so that the address handed on is still that of the registry's record.
    const NVAnimationData& said;
    int roll;
    std::string answer;
  };
  // Pairs on both sides of a threshold show that it must be above the roll: 29 still gives the
  // smile, 30 gives the wink, and 65 moves on to the kiss. The rolls 0 and 99 stand for the two
  // ends.
  for (const Case& test : std::initializer_list<Case>{{c.CA_Restaurant_Smile, 29, "date_smile"},
                                                      {c.CA_Restaurant_Smile, 30, "date_wink"},
                                                      {c.CA_Restaurant_Smile, 64, "date_wink"},
                                                      {c.CA_Restaurant_Smile, 65, "date_fly_kiss"},
                                                      {c.CA_Restaurant_Smile, 99, "date_fly_kiss"},
                                                      {c.CA_Restaurant_Wink, 0, "date_fly_kiss"},
                                                      {c.CA_Restaurant_Wink, 19, "date_fly_kiss"},
                                                      {c.CA_Restaurant_Wink, 80, "date_shy"},
                                                      {c.CA_Restaurant_AirKiss, 99, "date_shy"},
                                                      {c.CA_Restaurant_FilpHair, 0, "date_fly_kiss"},
                                                      {c.CA_Restaurant_FilpHair, 99, "date_fly_kiss"},
                                                      {c.CA_Restaurant_FunnyFace, 49, "date_laugh"},
                                                      {c.CA_Restaurant_FunnyFace, 50, "date_make_face"},
                                                      {c.CA_Restaurant_TalkToBoy_03, 50, "date_talk_02"}})
    EXPECT_EQ(Answer(test.said, test.roll), test.answer) << test.said.AnimName << " " << test.roll;
}

// Since the five tables are equal, the answers checked above for one type hold for the others too.
TEST_F(DateReactionTest, EveryTypeButNoneHasTheSameTwelveRows) {
  RestaurantAnimationData tables;
  ASSERT_EQ(tables.BoysAnimationData.size(), 5u);
  EXPECT_FALSE(tables.BoysAnimationData.contains(GameBoyCharaterTypes::None));
  for (const auto& [type, table] : tables.BoysAnimationData) {
    EXPECT_EQ(table.size(), 12u);
    EXPECT_EQ(table, tables.BoysAnimationData.at(GameBoyCharaterTypes::Jock));
  }
}

TEST_F(DateReactionTest, AnEntryGivesItsTimingAndScore) {
  const GameData& c = GameData::Instance();
  // An entry reads name, threshold, timing, score, and a semicolon parts it from the next. Roll 10
  // is below 50 and takes the first entry, with timing 2 and score 2.
  const DateReaction reaction = PickReaction("date_laugh,50,2,2;date_shy,100,7,1", 10, c);
  EXPECT_EQ(reaction.clip, &c.CA_Restaurant_Boy_Laugh);
  EXPECT_EQ(reaction.timing, ReactionTiming::Together);
  EXPECT_EQ(reaction.score, ScoreType::ReduceScore);
  EXPECT_TRUE(reaction.drawn);
  // Roll 60 passes 50 and takes the second entry. Its timing comes through as the plain number 7.
  EXPECT_EQ(static_cast<int>(PickReaction("date_laugh,50,2,2;date_shy,100,7,1", 60, c).timing), 7);
}

TEST_F(DateReactionTest, ARollPastEveryThresholdOrABadTextLeavesHisSmile) {
  const GameData& c = GameData::Instance();
  // In turn: a threshold of 50 that roll 60 has passed, no entry at all, a threshold that is no
  // number, and an entry without its fourth field.
  for (const char* text : {"date_laugh,50,1,1", "", "date_laugh,x,1,1", "date_laugh,90,1"}) {
    const DateReaction reaction = PickReaction(text, 60, c);
    EXPECT_EQ(reaction.clip, &c.CA_Restaurant_Boy_Smile) << text;
    EXPECT_EQ(reaction.score, ScoreType::None) << text;
    // Tells this fallback from a smile that an entry really gave.
    EXPECT_FALSE(reaction.drawn) << text;
  }
}

TEST_F(DateReactionTest, ATalkAnswerIsOneOfThreeRecordings) {
  const GameData& c = GameData::Instance();
  std::set<const NVAnimationData*> heard;
  // The roll is the same each time, so any difference comes from the draw among the recordings.
  // With even draws, 200 of them all but rule out missing one of three.
  for (int draw = 0; draw < 200; ++draw) heard.insert(PickReaction("date_talk_01,100,1,1", 0, c).clip);
  // Equal sets mean that none of the three is missing and that no other clip was given.
  EXPECT_EQ(heard, (std::set<const NVAnimationData*>{&c.CA_Restaurant_Boy_Talk_01_1, &c.CA_Restaurant_Boy_Talk_01_2,
                                                     &c.CA_Restaurant_Boy_Talk_01_3}));
}

}  // namespace
}  // namespace nuvo
