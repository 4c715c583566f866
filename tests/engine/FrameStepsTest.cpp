/*
 * Checks the source of frame lengths that the engine tests run on. One test draws long runs of
 * steps and looks at their range, spread and repeatability; the other checks the rule that decides
 * on which frame a length of time counts as reached.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/scene/FrameSteps.h"

namespace nuvo {
namespace {

// Works on its own copy of the steps, and checks that Next only peeks: it must give the value that
// the following Take returns.
std::vector<double> Take(FrameSteps steps, int count) {
  std::vector<double> taken;
  for (int frame = 0; frame < count; ++frame) {
    const double next = steps.Next();
    taken.push_back(steps.Take());
    EXPECT_EQ(taken.back(), next);
  }
  return taken;
}

TEST(FrameStepsTest, IrregularStepsAreASlowMachinesAndTheSeedRepeatsThem) {
  const std::vector<double> steps = Take(FrameSteps::Irregular(7), 5000);
  EXPECT_EQ(steps, Take(FrameSteps::Irregular(7), 5000));
  EXPECT_NE(steps, Take(FrameSteps::Irregular(8), 5000));
  EXPECT_TRUE(std::ranges::all_of(steps, [](double step) { return step >= 1.0 / 60 && step <= 1; }));
  const auto count = [&](auto within) { return std::ranges::count_if(steps, within); };
  EXPECT_GT(count([](double step) { return step < 1.0 / 30; }), 1000);
  EXPECT_GT(count([](double step) { return step > 1.0 / 8 && step <= 1.0 / 4; }), 1000);
  EXPECT_GT(count([](double step) { return step > 1.0 / 4; }), 50);
  // Together with the line above, steps over a quarter second make up between 1% and 4% of the
  // 5000.
  EXPECT_LT(count([](double step) { return step > 1.0 / 4; }), 200);
  EXPECT_EQ(Take(FrameSteps(0.05), 3), std::vector({0.05, 0.05, 0.05}));
}

// The limit is half a step, here 0.05: with 0.04 left the time is reached, with 0.06 it is not. At
// 0.9 of 1.0 a whole frame is left, so one more has to run.
TEST(FrameStepsTest, ALengthOfTimeIsReachedToTheNearestFrame) {
  const FrameSteps steps(0.1);
  for (const auto& [elapsed, seconds, reached] : {std::tuple{0.0, 0.0, true},
                                                  {0.0, 0.04, true},
                                                  {0.0, 0.06, false},
                                                  {0.9, 1.0, false},
                                                  {0.99999, 1.0, true},
                                                  {1.2, 1.0, true}}) {
    EXPECT_EQ(steps.Reaches(elapsed, seconds), reached) << elapsed << " of " << seconds;
  }
}

}  // namespace
}  // namespace nuvo
