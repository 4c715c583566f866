/*
 * Runs the magazine shoot from its framing to the saving of a shot. SetUp() dresses her, enters
 * the scene and waits until she stands there. The tests then work the shutter, popups and clock
 * directly, and check both the game's data and the files on disk. Several of them break one thing
 * on purpose, such as a full disk, a tile without its picture or a permission answered too late,
 * and check that the rest of the shoot goes on.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "characters/dressing/GamePlayerDressController.h"
#include "engine/core/Time.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Files.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Camera.h"
#include "engine/ui/Label.h"
#include "game/platform/GamePluginManager.h"
#include "game/widgets/GameButtonSignals.h"
#include "kernel/facade/IModalityManager.h"
#include "minigames/stage/photo/CoverShootCamera.h"
#include "minigames/stage/photo/CoverShootPhotos.h"
#include "minigames/stage/photo/CoverShootPopups.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "presentation/modals/AppModalHandle.h"
#include "publishing/permissions/AndroidPermissionsWrapper.h"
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
  // The drift would otherwise carry the camera away from the vantage point being measured.
  drift->SetCanShowCameraAni(false);
  for (int shot = 0; shot < 3; ++shot) {
    // A few looks, as her idle moves her.
    for (int look = 0; look < 10; ++look) {
      drift->StandAt(shot);
      RunSeconds(0.3);
      // The camera is put back after the wait, so that the span is taken from the vantage point
      // itself while she has moved on in her idle.
      drift->StandAt(shot);
      RunFrames();
      // The span is in parts of the frame's height, counted from the bottom. Her head must stay
      // below 1 - 114/768, about 0.85, and her feet above 20/768, about 0.03.
      const auto [low, high] = ViewSpanOf(*Node::Find("MainCharacter_Parent/MainCharacter"));
      ASSERT_LT(high, 1 - kBand) << "shot " << shot << " at look " << look;
      ASSERT_GT(low, kBottomBorder) << "shot " << shot << " at look " << look;
    }
  }
}

TEST_F(CoverShootTest, TheCheckTappedWhileTheMagazinesDropInClosesThePickerAndOpensOneTutorial) {
  const Ref<GameCoverShootCoverPopupView> picker = Node::FindComponents<GameCoverShootCoverPopupView>().at(0);
  picker->popupViewAppear();
  RunSeconds(0.5);
  // Makes sure that the taps below really come while the picker does not yet accept clicks.
  ASSERT_FALSE(picker->IsCanClick);
  // Tapped twice, as a child who sees nothing happen yet does.
  Tap("Button_ChooseCover");
  Tap("Button_ChooseCover");
  EXPECT_TRUE(RunUntil([] { return !Node::FindComponents<GameCoverShootTurorialPopupView>().empty(); }, 3));
  // Leaves time for a second tutorial to open, should the second tap have asked for one.
  RunSeconds(1);
  EXPECT_FALSE(picker);
  EXPECT_EQ(Node::FindComponents<GameCoverShootTurorialPopupView>().size(), 1u);
}

TEST_F(CoverShootTest, AShotThatCannotBeWrittenLeavesNoEarlierOneToSaveAndTheShutterGoesOn) {
  const Ref<GameCameraPhotoButtonView> shutter = Node::Find("Button_Shutter")->Get<GameCameraPhotoButtonView>();
  const auto file = [](int shot) { return GamePluginManager::ScreenshotPath(CoverShot::FileName(shot)); };
  // An earlier visit's first shot.
  WriteFileAtomically(file(0), "an earlier shot");
  {
    // The disk is full only within this block, so the first shot fails and the second can be
    // written.
    const FullDisk full;
    shutter->OnPointerClick({});
  }
  EXPECT_GE(TakeErrors("saving a picture"), 1);
  // The earlier visit's file must be gone, since the current path still names it and a save would
  // pass it off as this shot.
  EXPECT_FALSE(std::filesystem::exists(file(0)));
  EXPECT_EQ(Get<GameData>().getCurPhotoPath(), file(0));
  ASSERT_TRUE(RunUntil([&] { return !shutter->IsCameraing(); }, 3));
  // The failed shot still counts, so the next one goes to file(1) and does not take the first
  // one's place.
  EXPECT_EQ(shutter->ShotsTaken(), 1);

  shutter->OnPointerClick({});
  ASSERT_TRUE(RunUntil([&] { return !shutter->IsCameraing(); }, 3));
  EXPECT_EQ(shutter->ShotsTaken(), 2);
  EXPECT_TRUE(std::filesystem::is_regular_file(file(1)));
}

TEST_F(CoverShootTest, ATileWithoutItsPictureTakesItsShotWithoutFlyingIt) {
  const Ref<PhotoView> tile = Node::Find("SceneShot1")->Get<PhotoView>();
  ASSERT_TRUE(tile);
  // With the picture's node gone there is nothing to fly to the tile, yet the shot must still
  // reach the game's data.
  tile->mPhotoContent = {};
  Node::Find("Button_Shutter")->Get<GameCameraPhotoButtonView>()->OnPointerClick({});
  RunSeconds(2);
  EXPECT_TRUE(Get<GameData>().getPhotoSprite(PhotoIndex::Photo0_ID));
}

TEST_F(CoverShootTest, ThePhotosClockRunsOutAfterItsThirtySecondsOfTheGamesTimeWhateverTheFrames) {
  // The clock runs at 60 frames a second, at two slow fixed rates and at an uneven one, since an
  // error in carrying time over grows with the length of the frame.
  for (const FrameSteps& frames : {FrameSteps(1.0 / 60), FrameSteps(0.15), FrameSteps(0.3), FrameSteps::Irregular(5)}) {
    steps = frames;
    Get<IModalityManager>().Add(MakeModal("UIPrefabs/Photo/CoverShoot_Photo_Prefab"), true, false);
    ASSERT_TRUE(RunUntilShown("Clock/Time"));
    const Ref<Label> clock = Node::Find("Clock/Time")->Get<Label>();
    // The inner function holds clock by reference and checks it first, so a label that has gone
    // reads as not showing the text.
    const auto shows = [&](const char* text) { return [&clock, text] { return clock && clock->PlainText() == text; }; };
    // Timing starts at the first strike and not when the popup appears, which leaves out the time
    // it takes to open.
    ASSERT_TRUE(RunUntil(shows("00:29"), 10));
    const double oneIn = Time::Exact();
    ASSERT_TRUE(RunUntil(shows("00:00"), 60));
    // Each second was struck on the frame that brought it, never later: 29 more of them, to within a frame.
    EXPECT_NEAR(Time::Exact() - oneIn, 29, 1.0 / 3);
    // The next round finds its clock by the same name, so this popup has to be gone by then.
    clock->GetNode().GetInParents<GameCoverShootPhotoPopupView>()->GetNode().Destroy();
    RunFrames(2);
  }
}

TEST_F(CoverShootTest, ASaveLeftByTheBackKeyEndsWithTheShootWhereverItsAnswerFindsHer) {
  NativeBridge& bridge = Service<NativeBridge>();
  // With the permission not granted, a save has to ask for it, and the request below is left
  // without an answer.
  bridge.AnswerWith(AndroidPermissionsWrapper::kNativeClass, "checkSelfPermission", false);
  // The system's question stays open until the test answers it.
  bridge.AnswerWith(AndroidPermissionsWrapper::kNativeClass, "requestPermissions");
  const auto mapLoads = [&] { return std::ranges::count(logged, "New Scene Loaded! Map"); };
  int saves = 0;
  Get<PhotoAlbumSaveImageSignal>().Listen(nullptr, [&saves](const std::string&) { ++saves; });
  // On the way back into the shoot, with the system's question open; then on the map, with the game's own reminder
  // open, since the system has been asked once.
  for (const GameSceneId answeredIn : {GameSceneId::CoverShoot, GameSceneId::Map}) {
    SCOPED_TRACE(int(answeredIn));
    // The second round needs the shutter again, which is why the round that ends back in the shoot
    // comes first.
    const Ref<GameCameraPhotoButtonView> shutter = Node::Find("Button_Shutter")->Get<GameCameraPhotoButtonView>();
    for (int shot = 0; shot < 3; ++shot) {
      shutter->OnPointerClick({});
      ASSERT_TRUE(RunUntil([&] { return !shutter->IsCameraing(); }, 5));
    }
    ASSERT_TRUE(RunUntil([] { return Node::FindComponent<GameCoverShootPhotoPopupView>() != nullptr; }, 5));
    RunSeconds(4);
    Node::FindComponent<GameCoverShootPhotoPopupView>()->BtnSelectShotOKClick();
    RunSeconds(4);
    Get<GameCommonIdButtonSignal>().Dispatch(GameButtonID::CoverShoot_SavePhoto);
    RunSeconds(1);
    // The key is held for a frame and then released, so that the press is seen once and the next
    // round can press it anew.
    InputFeed::SetKey(Key::Escape, true);
    RunFrames();
    InputFeed::SetKey(Key::Escape, false);
    RunFrames();
    ASSERT_TRUE(RunUntil([] { return Get<GameMainController>().SceneTranstionFinished; }));
    ASSERT_EQ(Get<GameData>().currentSceneId, GameSceneId::Map);
    EXPECT_FALSE(Node::FindComponent<GameCoverShootPhotoPopupView>()) << "the popup left with its scene";
    EXPECT_FALSE(Node::Find("ShowAlertViewUIPrefab(Clone)"));
    // Counted after the back key's own trip to the map, so that any further load must come from
    // the late answer.
    const auto loadsBefore = mapLoads();
    // On the way back into the shoot, which counts as the scene from the tap on.
    if (answeredIn == GameSceneId::CoverShoot) {
      Get<GameLoadLevelSignal>().Dispatch(GameSceneId::CoverShoot);
      RunFrames();
    }
    // The permission is granted at last, but the popup that asked for it has left with its scene.
    bridge.SendMessage("AndroidPermissionsWrapperDelegate", "onRequestPermissionsResult",
                       std::string(GamePluginManager::PERMISSION_WRITE_EXTERNAL_STORAGE) + ";true");
    ASSERT_TRUE(RunUntil([] { return Get<GameMainController>().SceneTranstionFinished; }));
    // Gives a save or a scene change set off by the answer time to show itself before the counts
    // are compared.
    RunSeconds(3);
    // No save of a shot of another visit, and the map is not opened again.
    EXPECT_EQ(mapLoads(), loadsBefore);
    EXPECT_EQ(Get<GameData>().currentSceneId, answeredIn);
    EXPECT_EQ(saves, 0);
    RunSeconds(1);
  }
}

}  // namespace
}  // namespace nuvo
