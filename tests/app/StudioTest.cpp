// The photo studio in the running game: what it leaves of the girl when the player goes.
#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "characters/assets/ItemAssetSignals.h"
#include "characters/dressing/GameCharacterController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "data/items/NuvoAssetData.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Files.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "game/texts/GameLocalization.h"
#include "game/widgets/GameButtonSignals.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "minigames/stage/photo/PhotoStudioViews.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

class StudioTest : public GameCoreTest {
 protected:
  void SetUp() override {
    GameCoreTest::SetUp();
    DressHer();
  }

  static Node& Girl() { return *Get<GamePlayerDressController>().mCharacterController->mCharacterTrans; }
  static Node& Root() { return *Get<GamePlayerDressController>().mCharacterController->mCharacterRootTrans; }
};

TEST_F(StudioTest, TheStudioPutsTheGirlBackWhereItFoundHerEvenWhenShePosedOutOfSight) {
  for (const char* last : {"girl_photos", "boy_photos"}) {
    // As the scene before may have left her.
    const Vec3 found(0.4f, 0, -0.3f), rootFound(1, 0, 2);
    Girl().SetLocalPosition(found);
    Root().SetLocalPosition(rootFound);
    GoTo(GameSceneId::PhotoStudio);
    RunSeconds(1);
    ASSERT_NE(Girl().LocalPosition(), found) << "she poses at the studio's own place";
    Get<ChangeCharacterSignal>().Dispatch(last);
    RunSeconds(0.5);
    GoTo(GameSceneId::Map);
    EXPECT_EQ(Girl().LocalPosition(), found) << last;
    EXPECT_EQ(Root().LocalPosition(), rootFound) << last;
  }
}

TEST_F(StudioTest, TwoFingersTurnHerEvenWhenTheirWholeDragIsSeenInOneLongFrame) {
  GoTo(GameSceneId::PhotoStudio);
  RunSeconds(2);
  const Quat before = Girl().Rotation();
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  InputFeed::MoveMouse(middle);
  InputFeed::SetMouseButton(MouseButton::Right, true);
  RunFrames();
  steps = FrameSteps(FrameSteps::kLongest);
  InputFeed::MoveMouse(middle + Vec2(float(Screen::Width()) / 4, 0));
  RunFrames();
  steps = FrameSteps(Engine::kFrameSeconds);
  InputFeed::SetMouseButton(MouseButton::Right, false);
  RunSeconds(0.5);
  EXPECT_GT(glm::degrees(glm::angle(Girl().Rotation() * glm::inverse(before))), 20);
}

TEST_F(StudioTest, SaveSendsThisVisitsSnapshotOrSaysThatItFailed) {
  // A home of the test's own, so that nothing reaches the real pictures.
  const TemporaryFolder home;
  struct Home {
    std::string real = std::getenv("HOME") ? std::getenv("HOME") : "";
    explicit Home(const std::filesystem::path& own) { setenv("HOME", own.c_str(), 1); }
    ~Home() { setenv("HOME", real.c_str(), 1); }
  } const ownHome(home.Path());
  std::vector<std::string> toasts;
  Service<NativeBridge>().Answer("com.roduvizo.nuvogalleryplugin.NuvoGalleryPlugin", "showToast",
                                 [&](const Json& given) {
                                   toasts.push_back(given.at(0).get<std::string>());
                                   return Json();
                                 });
  GoTo(GameSceneId::PhotoStudio);
  RunSeconds(1);
  Camera& camera = *Camera::Main();
  for (const bool taken : {true, false}) {
    // An earlier visit's snapshot is still there.
    WriteFileAtomically(PhotoStudioPhotoTemplateView::SnapshotPath(), Texture::Create(6, 4)->EncodePng());
    camera.SetEnabled(taken);
    Get<GameCommonIdButtonSignal>().Dispatch(GameButtonID::Photo_ScreenShot);
    RunSeconds(1);
    Get<GameCommonIdButtonSignal>().Dispatch(GameButtonID::Photo_SavePhoto);
    RunFrames(3);
    Node::FindComponent<PhotoStudioPhotoTemplateView>()->templateViewDisAppear();
    RunSeconds(1);
  }
  camera.SetEnabled(true);
  EXPECT_EQ(TakeErrors("snapshot could not be taken"), 1);
  EXPECT_EQ(TakeErrors("no picture"), 1);
  EXPECT_THAT(toasts, testing::ElementsAre(GameLocalization::Get("txt_prompt_info_share_photo_album_succeed"),
                                           GameLocalization::Get("txt_prompt_info_share_photo_album_failed")));
  const std::vector<std::filesystem::path> saved(std::filesystem::directory_iterator(home.Path() / "Pictures/Nuvo"),
                                                 {});
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(MeasurePicture(ReadFile(saved[0]).value()), IVec2(Screen::Width() / 2, Screen::Height() / 2));
}

TEST_F(StudioTest, AnAlbumPictureWithoutItsPixelsIsNamedWhenItTurnsOutDamaged) {
  const TemporaryFolder album;
  const std::string whole = EncodePng({8, 6, std::vector<Color32>(48, Color32{1, 2, 3, 255})});
  // Its header (the signature and IHDR, 33 bytes) and its end (IEND, 12) are whole, so it is measured as a picture.
  const std::filesystem::path cut = album.Path() / "cut.png";
  WriteFileAtomically(cut, whole.substr(0, 33) + whole.substr(whole.size() - 12));
  const auto item = std::make_shared<NuvoAssetData>();
  item->targetCategoryType = AssetCategoryType::Photo_AlbumImage;
  item->targetIconPaths = {cut.string()};
  Game().Get<RequestAssetIconSignal>().Dispatch(item);
  RunFrames(3);
  ASSERT_THAT(item->targetIcons, testing::ElementsAre(testing::NotNull()));
  item->targetIcons[0]->Pixels();
  EXPECT_EQ(TakeErrors("The picture " + cut.string() + " is damaged."), 1);
}

}  // namespace
}  // namespace nuvo
