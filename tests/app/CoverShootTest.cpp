#include <gtest/gtest.h>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/render/Camera.h"
#include "minigames/stage/photo/CoverShootCamera.h"
#include "tests/app/DollView.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

/// The magazine's masthead band and its lower border, as parts of the frame's height of 768.
constexpr float kBand = 114.f / 768, kBottomBorder = 20.f / 768;

class CoverShootTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    DressHer();
    GoTo(GameSceneId::CoverShoot);
    ASSERT_TRUE(RunUntilShown("MainCharacter_Parent/MainCharacter"));
    RunSeconds(1);
  }
};

TEST_F(CoverShootTest, FromEveryVantagePointHerHeadIsBelowTheMastheadAndHerFeetInTheFrame) {
  const Ref<CoverShootCameraAni> drift = Camera::Main()->Get<CoverShootCameraAni>();
  ASSERT_TRUE(drift);
  ASSERT_EQ(drift->mCameraPos.size(), 3u);
  drift->SetCanShowCameraAni(false);
  for (int shot = 0; shot < 3; ++shot) {
    // A few looks, as her idle moves her.
    for (int look = 0; look < 10; ++look) {
      drift->StandAt(shot);
      RunSeconds(0.3);
      drift->StandAt(shot);
      RunFrames();
      const auto [low, high] = ViewSpanOf(*Node::Find("MainCharacter_Parent/MainCharacter"));
      ASSERT_LT(high, 1 - kBand) << "shot " << shot << " at look " << look;
      ASSERT_GT(low, kBottomBorder) << "shot " << shot << " at look " << look;
    }
  }
}

}  // namespace
}  // namespace nuvo
