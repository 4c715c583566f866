/*
 * Measures how often the idle animation choosers pick a given clip after another. Percent draws
 * many times from one chooser with the same current clip, and the tests compare the share with a
 * fixed rule or with a weight.
 */
#include "characters/animation/DateChoosers.h"
#include "game/registry/GameData.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using IdleChoosersTest = EngineTest;

/// How many times in a hundred `next` follows `current`.
template <class Chooser>
double Percent(const NVAnimationData& current, const NVAnimationData* next) {
  constexpr int kDraws = 10000;
  Chooser chooser;
  int hits = 0;
  for (int draw = 0; draw < kDraws; ++draw) hits += chooser.GetNextAnimData(current) == next;
  return 100.0 * hits / kDraws;
}

// With exact equality a single stray draw in 10000 gives 99.99 and fails.
TEST_F(IdleChoosersTest, SomeClipsAlwaysFollowOthers) {
  const GameData& c = GameData::Instance();
  EXPECT_EQ(Percent<DressAnimationData>(c.CA_Photo_Pose02, &c.CA_Basic_Standby), 100);
  EXPECT_EQ(Percent<MakeupAnimationData>(c.CA_Face_Closeeye, nullptr), 100);
  EXPECT_EQ(Percent<SpaAnimationData>(c.CA_Face_Pain, &c.CA_Face_Closeeye), 100);
  EXPECT_EQ(Percent<SalonAnimationData>(c.CA_Salon_Stand, &c.CA_Salon_Stand), 100);
  EXPECT_EQ(Percent<SchoolGirlAnimationData>(c.CA_Schoole_Talk02, &c.CA_Schoole_Talk_Stand), 100);
  EXPECT_EQ(Percent<SchoolJockAniamtionData>(c.CA_School_Jock_speak, &c.CA_School_Jock_standby), 100);
  EXPECT_EQ(Percent<SchoolJockAniamtionData>(c.CA_School_Jock_huishen, &c.CA_School_Jock_stand_01), 100);
}

// The draws are random, so the margins allow for scatter. A share of 50 % over 10000 draws has a
// standard deviation of 0.5, which makes a margin of 2 four deviations wide; at 5 % it is about
// 0.22, so 1 is enough.
TEST_F(IdleChoosersTest, AfterARestTheDrawsAreWeighted) {
  const GameData& c = GameData::Instance();
  EXPECT_NEAR(Percent<DressAnimationData>(c.CA_Boy_Basic_Standby, &c.CA_Basic_Standby), 62.5, 2);
  EXPECT_NEAR(Percent<MakeupAnimationData>({}, &c.CA_Face_Hi), 16.7, 2);
  EXPECT_NEAR(Percent<SchoolOtherGirlAnimationData>(c.CA_Schoole_BgGirl_talk_stanby, &c.CA_Schoole_BgGirl_talk_stanby),
              40, 2);
  EXPECT_NEAR(Percent<RestaurantAnimationData>(c.CA_Restaurant_Standy_01_loop, &c.CA_Restaurant_Standy_01), 50, 2);
  EXPECT_NEAR(Percent<BoyRestaurantAnimationData>(c.CA_Restaurant_Boy_Standby_01, &c.CA_Restaurant_Boy_Talk_01_2), 5,
              1);
}

}  // namespace
}  // namespace nuvo
