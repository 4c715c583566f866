// The photo studio in the running game: what it leaves of the girl when the player goes.
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "characters/assets/ItemAssetSignals.h"
#include "characters/dressing/GameCharacterController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "data/items/NuvoAssetData.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/input/InputFeed.h"
#include "engine/platform/Files.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Camera.h"
#include "engine/render/Pixels.h"
#include "engine/render/Texture.h"
#include "game/registry/GameData.h"
#include "game/texts/GameLocalization.h"
#include "game/widgets/GameButtonSignals.h"
#include "minigames/stage/photo/PhotoSignals.h"
#include "minigames/stage/photo/PhotoStudioViews.h"
#include "tests/app/GameCoreTest.h"
#include "tests/support/PeakMemory.h"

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

  /// The album's thumbnails are made on a thread of their own, in real time, which the virtual clock can outrun.
  bool RunUntilMade(const std::function<bool()>& made) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!made() && std::chrono::steady_clock::now() < end) {
      RunFrame();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return made();
  }

  /// In the studio, opens the album and waits for the thumbnail of the picture of that name.
  bool OpenTheAlbumUntilItShows(const std::string& name) {
    Get<GameCommonIdButtonSignal>().Dispatch(GameButtonID::Photo_PickImageByAlbum);
    return RunUntilMade([&] { return Node::Find(name + "/Picture") != nullptr; });
  }

  /// Taps that thumbnail: the picture that the centre panel then shows, its pixels read, or nothing.
  std::shared_ptr<Texture> Choose(const std::string& name) {
    Tap(name);
    RunSeconds(1);
    const GameData& data = GameData::Instance();
    const auto& chosen = data.listPhotoImageData.at(size_t(data.PhotoStudioCenterImageIndex));
    if (chosen->targetIcons.empty() || !chosen->targetIcons[0]) return nullptr;
    chosen->targetIcons[0]->Pixels();
    return chosen->targetIcons[0];
  }
};

/// A home folder of the test's own, so that nothing reaches the real pictures.
class OwnHome {
 public:
  explicit OwnHome(const std::string& name = "home") : path_(folder_.Path() / name) {
    std::filesystem::create_directories(Pictures());
    setenv("HOME", path_.c_str(), 1);
  }
  ~OwnHome() { setenv("HOME", real_.c_str(), 1); }
  OwnHome(const OwnHome&) = delete;
  OwnHome& operator=(const OwnHome&) = delete;

  std::filesystem::path Path() const { return path_; }
  std::filesystem::path Pictures() const { return path_ / "Pictures"; }

 private:
  const TemporaryFolder folder_;
  const std::filesystem::path path_;
  const std::string real_ = std::getenv("HOME") ? std::getenv("HOME") : "";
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
  const OwnHome home;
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

TEST_F(StudioTest, TheAlbumAndTheChosenPictureHoldNoMoreOfALargePhotoThanIsShown) {
  const OwnHome home;
  constexpr int kSide = 4000;
  WriteFileAtomically(home.Pictures() / "large.png",
                      EncodePng({kSide, kSide, std::vector<Color32>(size_t(kSide) * kSide, {90, 160, 220, 255})}));
  GoTo(GameSceneId::PhotoStudio);
  RunSeconds(1);
  PeakSinceLast();
  const uintmax_t before = PeakSinceLast();
  ASSERT_TRUE(OpenTheAlbumUntilItShows("large"));
  // The pixels whole would be 64 MB; the thumbnail is a few hundred pixels a side.
  EXPECT_LT(PeakSinceLast() - before, uintmax_t(16) << 20);
  const std::shared_ptr<Texture> chosen = Choose("large");
  ASSERT_TRUE(chosen);
  EXPECT_EQ(chosen->Pixels()[0], Color32(90, 160, 220, 255));
  // What shows of it on the screen, at the screen's size or a little more.
  const Vec2 shown = chosen->Size();
  EXPECT_GE(shown.x, float(Screen::Width()));
  EXPECT_GE(shown.y, float(Screen::Height()));
  EXPECT_LT(shown.x * shown.y, 4.f * float(Screen::Width() * Screen::Height()));
  // 2000 x 1124 pixels here, 9 MB, and the sums that make them; the pixels whole, 64 MB, and their copies cost 124.
  EXPECT_LT(PeakSinceLast() - before, uintmax_t(40) << 20);
  EXPECT_EQ(TakeErrors(), 0);
}

TEST_F(StudioTest, APictureWhoseNameIsNotUtf8IsShownAndChosenAndSoIsAnyInAHomeOfSuchAName) {
  for (const auto& [home, name] : {std::pair{"Jos\xe9", "sunflower"}, {"home", "caf\xe9"}}) {
    const OwnHome own(home);
    const std::filesystem::path file = own.Pictures() / (std::string(name) + ".png");
    WriteFileAtomically(file, EncodePng({40, 30, std::vector<Color32>(1200, {200, 80, 40, 255})}));
    GoTo(GameSceneId::PhotoStudio);
    RunSeconds(1);
    ASSERT_TRUE(OpenTheAlbumUntilItShows(name)) << home << " " << name;
    const std::shared_ptr<Texture> chosen = Choose(name);
    ASSERT_TRUE(chosen) << home << " " << name;
    EXPECT_EQ(chosen->name, file.string());
    EXPECT_EQ(chosen->Pixels()[0], Color32(200, 80, 40, 255));
    // The log names it with the byte written out, by the log's rule.
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(Log::Format("{}", file.string()).str())));
    EXPECT_EQ(TakeErrors(), 0);
    GoTo(GameSceneId::Map);
  }
}

}  // namespace
}  // namespace nuvo
