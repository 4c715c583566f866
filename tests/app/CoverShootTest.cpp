#include <gtest/gtest.h>

#include <algorithm>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "minigames/stage/photo/CoverShootCamera.h"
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

  /// The lowest and highest points of the girl in the camera's view, from 0 at the bottom to 1 at the top.
  static std::pair<float, float> GirlSpan() {
    const Camera& camera = *Camera::Main();
    float low = 1e9f, high = -1e9f;
    for (const Ref<SkinnedMeshRenderer>& mesh :
         Node::Find("MainCharacter_Parent/MainCharacter")->GetAllInChildren<SkinnedMeshRenderer>()) {
      const MeshRenderer::Pose pose = mesh->CurrentPose();
      for (const Vec3& vertex : pose.positions) {
        const float y = camera.WorldToViewportPoint(Vec3(pose.toWorld * Vec4(vertex, 1))).y;
        low = std::min(low, y), high = std::max(high, y);
      }
    }
    return {low, high};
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
      const auto [low, high] = GirlSpan();
      ASSERT_LT(high, 1 - kBand) << "shot " << shot << " at look " << look;
      ASSERT_GT(low, kBottomBorder) << "shot " << shot << " at look " << look;
    }
  }
}

}  // namespace
}  // namespace nuvo
