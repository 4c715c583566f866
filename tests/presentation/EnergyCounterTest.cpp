/*
 * Checks two views that react to time: an energy counter that follows the energy service as frames
 * run, and a reward button that reacts to the engine being paused and resumed.
 */
#include "data/economy/EnergySystemService.h"
#include "engine/ui/Label.h"
#include "presentation/economy/EnergyCounterView.h"
#include "tests/data/EconomyTest.h"

namespace nuvo {
namespace {

using EnergyCounterTest = EconomyTest;

TEST_F(EnergyCounterTest, FollowsTheEnergyAndRechargesItWhileShown) {
  // Set before FirstTimeRun and before the view is built, so the test starts full at 2 charges.
  AddConfigs("general_parameter_config", R"([{"id": "EnergySystemMaxCharge", "type": "int", "value": "2"},
    {"id": "EnergySystemRechargeTime", "type": "string", "value": "5"}])");
  EnergySystemService::FirstTimeRun();
  const auto view = Build(R"({
    "EnergyCounterView": {"energyCounter": "Count", "timerCounter": "Time", "fullEnergyList": ["Full"],
                          "partialEnergyList": ["Some"], "emptyEnergyList": ["None"]},
    "children": [{"name": "Count", "rect": {}, "Label": {}}, {"name": "Time", "rect": {}, "Label": {}},
                 {"name": "Full"}, {"name": "Some"}, {"name": "None"}]})")
                        ->Get<EnergyCounterView>();
  RunFrames(2);
  EXPECT_EQ(view->timerCounter->text, "Full");
  Get<EnergySystemService>().ConsumeEnergy(2);
  // No frame runs after the energy is consumed, so the view has to update within that call.
  EXPECT_EQ(view->energyCounter->text, "0");
  EXPECT_TRUE(view->emptyEnergyList[0]->IsActive() && !view->fullEnergyList[0]->IsActive());
  // One charge takes five seconds, so eight allow for the first but not for both.
  EXPECT_TRUE(RunUntil([&] { return view->partialEnergyList[0]->IsActive(); }, 8));
  // At 1 of 2 the countdown starts over for the second charge.
  EXPECT_EQ(view->timerCounter->text, "0:05");
  EXPECT_TRUE(RunUntil([&] { return view->timerCounter->text == "Full"; }, 8));
}

using RewardButtonTest = EconomyTest;

TEST_F(RewardButtonTest, AsksForTheTimeOnlyOnReturningFromTheBackground) {
  Build(R"({"RewardButtonView": {}})");
  engine.SetPaused(true);
  // Also shows that building the view asks for nothing.
  EXPECT_EQ(online->timeRequests, 0);
  engine.SetPaused(false);
  EXPECT_EQ(online->timeRequests, 1);
}

}  // namespace
}  // namespace nuvo
