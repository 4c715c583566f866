#include "characters/animation/GamePlayerShadowController.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "tests/app/DollTest.h"

namespace nuvo {
namespace {

// The game context adds the shadow; a template that brought one as well would give the doll two.
TEST_F(DollTest, EachDollGetsOneShadowFromTheGameContext) {
  const Node& girl = DressedGirl().GetNode();
  const Node& boy =
      Game().Get<GameBoyPlayerDressController>().CreateMainCharacter(GameBoyCharaterTypes::Jock)->GetNode();
  for (const Node* doll : {&girl, &boy}) EXPECT_EQ(doll->GetAll<GamePlayerShadowController>().size(), 1);
}

}  // namespace
}  // namespace nuvo
