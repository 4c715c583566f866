/*
 * Pins three rules of the hair salon as plain functions, without starting the engine: which style
 * an item id stands for, how a colour channel moves towards its target, and how full the dye bar
 * is.
 */
#include <gtest/gtest.h>

#include "minigames/beauty/salon/GameHairSalonSceneManager.h"
#include "minigames/beauty/salon/GameSalonDyeItemView.h"

namespace nuvo {
namespace {

TEST(SalonRulesTest, AHairIdNamesItsStyleByItsThreeDigits) {
  using enum HairType;
  // The number after the last underscore plays no part. Ids with another prefix, without digits in
  // that place or with 011 give no style, and so does an empty id.
  const std::pair<std::string, std::optional<HairType>> cases[] = {{"hairsalon_hair_item_001_1", Default},
                                                                   {"hairsalon_hair_item_005_3", Hair_05},
                                                                   {"hairsalon_hair_item_007_1", Hair_07},
                                                                   {"hairsalon_hair_item_008_1", Hair_08},
                                                                   {"hairsalon_hair_item_009_2", Horsetail},
                                                                   {"hairsalon_hair_item_010_8", Chaplet},
                                                                   {"hairsalon_hair_item_messyhair_001", {}},
                                                                   {"hairsalon_hair_item_011_1", {}},
                                                                   {"dressup_top_item_008_1", {}},
                                                                   {"", {}}};
  for (const auto& [id, style] : cases) EXPECT_EQ(GameHairSalonSceneManager::RestHairType(id), style) << id;
}

TEST(SalonRulesTest, AColourStepNeverPassesItsTargetAndSnapsWithinTwoHundredths) {
  const struct {
    // A step of 0.6 from 0.5 would reach 1.1 and stops at 1. From 0.975 a step of 0.01 gives
    // 0.985, which is within 0.02 of the target and becomes 1.
    float current, target, step, expected;
  } cases[] = {{0.2f, 1, 0.1f, 0.3f}, {0.9f, 0.2f, 0.1f, 0.8f}, {0.5f, 1, 0.6f, 1},   {0.5f, 0, 0.9f, 0},
               {0.975f, 1, 0.01f, 1}, {0.4f, 0.4f, 0.1f, 0.4f}, {0.02f, 0, 0.001f, 0}};
  for (const auto& [current, target, step, expected] : cases)
    EXPECT_FLOAT_EQ(GameSalonDyeItemView::ChangeColor(current, target, step), expected) << current << " to " << target;
}

TEST(SalonRulesTest, TheDyeBarShowsTheTrackedChannelsShareOfItsWayAndIsFullWhenThereWasNoWay) {
  // The distance between the first two values is divided by the third: 0.25 of 0.5 is half.
  // Direction does not matter, as the rising channel in the next line shows, and a way of 0 counts
  // as full rather than dividing by zero.
  EXPECT_FLOAT_EQ(GameSalonDyeItemView::ProgressOf(0.5f, 0.25f, 0.5f), 0.5f);
  EXPECT_FLOAT_EQ(GameSalonDyeItemView::ProgressOf(0.25f, 0.75f, 0.5f), 1);
  EXPECT_FLOAT_EQ(GameSalonDyeItemView::ProgressOf(0.3f, 0.3f, 0), 1);
}

}  // namespace
}  // namespace nuvo
