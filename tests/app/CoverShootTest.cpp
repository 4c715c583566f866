#include <gtest/gtest.h>

#include <filesystem>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "game/platform/GamePluginManager.h"
#include "minigames/stage/photo/CoverShootCamera.h"
#include "minigames/stage/photo/CoverShootPhotos.h"
#include "tests/app/DollView.h"
#include "tests/app/GameCoreTest.h"
#include "tests/support/FullDisk.h"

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

TEST_F(CoverShootTest, AShotThatCannotBeWrittenLeavesNoEarlierOneToSaveAndTheShutterGoesOn) {
  const Ref<GameCameraPhotoButtonView> shutter = Node::Find("Button_Shutter")->Get<GameCameraPhotoButtonView>();
  const auto file = [](int shot) { return GamePluginManager::ScreenshotPath(CoverShot::FileName(shot)); };
  // An earlier visit's first shot.
  WriteFileAtomically(file(0), "an earlier shot");
  {
    const FullDisk full;
    shutter->OnPointerClick({});
  }
  EXPECT_GE(TakeErrors("saving a picture"), 1);
  EXPECT_FALSE(std::filesystem::exists(file(0)));
  EXPECT_EQ(Get<GameData>().getCurPhotoPath(), file(0));
  ASSERT_TRUE(RunUntil([&] { return !shutter->IsCameraing(); }, 3));
  EXPECT_EQ(shutter->ShotsTaken(), 1);

  shutter->OnPointerClick({});
  ASSERT_TRUE(RunUntil([&] { return !shutter->IsCameraing(); }, 3));
  EXPECT_EQ(shutter->ShotsTaken(), 2);
  EXPECT_TRUE(std::filesystem::is_regular_file(file(1)));
}

TEST_F(CoverShootTest, ATileWithoutItsPictureTakesItsShotWithoutFlyingIt) {
  const Ref<PhotoView> tile = Node::Find("SceneShot1")->Get<PhotoView>();
  ASSERT_TRUE(tile);
  tile->mPhotoContent = {};
  Node::Find("Button_Shutter")->Get<GameCameraPhotoButtonView>()->OnPointerClick({});
  RunSeconds(2);
  EXPECT_TRUE(Get<GameData>().getPhotoSprite(PhotoIndex::Photo0_ID));
}

}  // namespace
}  // namespace nuvo
