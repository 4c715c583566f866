/*
 * Checks that a way returns evenly spaced points from where it was last seen to the new place, and
 * just that place when nothing came before.
 */
#include <gmock/gmock.h>

#include "engine/core/Way.h"

namespace nuvo {
namespace {

using testing::ElementsAre;

TEST(WayTest, AWayGoesThroughEveryStretchSinceItWasLastSeen) {
  Way<Vec2> way(10);
  EXPECT_THAT(way.To({5, 5}), ElementsAre(Vec2(5, 5)));
  EXPECT_THAT(way.To({5, 5}), ElementsAre(Vec2(5, 5)));
  EXPECT_THAT(way.To({35, 5}), ElementsAre(Vec2(15, 5), Vec2(25, 5), Vec2(35, 5)));
  EXPECT_THAT(way.To({35, 13}), ElementsAre(Vec2(35, 13)));
  way.Forget();
  EXPECT_THAT(way.To({0, 0}), ElementsAre(Vec2(0, 0)));
  Way<Vec3> far(0.25f);
  EXPECT_EQ(far.To(Vec3(0)).size(), 1u);
  // 1.1 / 0.25 is 4.4, rounded up to five stretches.
  EXPECT_EQ(far.To(Vec3(0, 0, 1.1f)).size(), 5u);
}

}  // namespace
}  // namespace nuvo
