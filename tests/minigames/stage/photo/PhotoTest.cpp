/*
 * Tests the photo studio and the cover shoot. The first tests check plain calculations: the crop
 * of a shot, event labels, the fit of a backdrop and the draw of effects. The PhotoTest fixture
 * then binds the signals that the views use, answers icon requests itself and records them, and
 * runs frames so that the carousel and the camera can move. The last tests cover picture files,
 * the doll buttons and a gallery without its plugin.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "characters/assets/ItemAssetSignals.h"
#include "engine/core/Screen.h"
#include "engine/core/Service.h"
#include "engine/platform/Folders.h"
#include "engine/platform/NativeBridge.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/platform/NuvoGalleryPlugin.h"
#include "game/registry/FlowTypes.h"
#include "game/registry/GameData.h"
#include "minigames/stage/photo/CoverShootCamera.h"
#include "minigames/stage/photo/GameCoverShootSceneManager.h"
#include "minigames/stage/photo/PhotoBackgrounds.h"
#include "minigames/stage/photo/PhotoFiles.h"
#include "minigames/stage/photo/PhotoStudioViews.h"
#include "tests/support/FullDisk.h"
#include "tests/support/KernelTest.h"

namespace nuvo {
namespace {

using testing::ElementsAre;

// The shape is 542 to 768. At 1080 high the width is 1080 * 542 / 768 = 762.1875, which leaves
// (1920 - 762.1875) / 2 = 578.90625 on each side. At 500 wide the height is 500 * 768 / 542, about
// 708.49.
TEST(CoverShot, KeepsACentredPortraitOfTheFullHeightOrInANarrowWindowTheFullWidth) {
  struct Case {
    int width, height;
    float x, y, shotWidth, shotHeight;
  };
  for (const Case& c : {Case{1920, 1080, 578.90625f, 0, 762.1875f, 1080}, Case{1024, 768, 241, 0, 542, 768},
                        Case{542, 768, 0, 0, 542, 768}, Case{500, 1000, 0, 145.7565f, 500, 708.48706f}}) {
    const CoverShot::ShotArea area = CoverShot::CropOf(c.width, c.height);
    EXPECT_FLOAT_EQ(area.x, c.x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(area.y, c.y) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(area.width, c.shotWidth) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(area.height, c.shotHeight) << c.width << "x" << c.height;
    // Whatever the window, the crop stays inside it.
    EXPECT_LE(area.x + area.width, float(c.width));
    EXPECT_LE(area.y + area.height, float(c.height));
  }
}

TEST(CoverShot, TheEntryEventsTellTheWayInAndKeepTheQuitsBlank) {
  using enum EntryFromType;
  // From the map or the phone the label has no number, whatever the flags say.
  EXPECT_EQ(CoverShootEntryLabel(Map, true, false), "Cover shoot_Entry");
  EXPECT_EQ(CoverShootEntryLabel(Phone, false, true), "Cover shoot_Entry");
  EXPECT_EQ(CoverShootEntryLabel(Done, false, true), "2_Cover shoot_Entry");
  EXPECT_EQ(CoverShootEntryLabel(Done, true, false), "1_Cover shoot_Entry");
  // With both flags set, the first decides the number and a blank stands before the underscore.
  // The blank is part of the expected text.
  EXPECT_EQ(CoverShootEntryLabel(Done, true, true), "1_Cover shoot _Entry");
}

TEST(PhotoBackground, FillsThePanelWithACentredWindowOfThePicture) {
  // The panel is 1366 / 768, about 1.779 times as wide as high, and the picture 4 times. It shows
  // 1.779 / 4, about 0.44, of the width, with half of the rest cut off on each side.
  const Rect wide = PhotoBackground::FitTexture({2000, 500}, 1366, 768);
  EXPECT_FLOAT_EQ(wide.height, 1);
  EXPECT_NEAR(wide.width, 0.444f, 0.001f);
  EXPECT_NEAR(wide.x, 0.278f, 0.001f);
  // This picture is only 1.333 times as wide as high, so the height is cut instead: 1.333 / 1.779
  // is about 0.75.
  const Rect tall = PhotoBackground::FitTexture({400, 300}, 1366, 768);
  EXPECT_FLOAT_EQ(tall.width, 1);
  EXPECT_NEAR(tall.height, 0.7496f, 0.001f);
  EXPECT_NEAR(tall.y, 0.1252f, 0.001f);
  // A picture without a size has no shape to fit, so the whole of it is used and nothing is
  // divided by zero.
  EXPECT_EQ(PhotoBackground::FitTexture({0, 0}, 1366, 768), (Rect{0, 0, 1, 1}));
}

TEST(PhotoFiles, AnEffectNeverPlaysTwiceInARowAndOneOrNoneIsNoEndlessDraw) {
  EXPECT_EQ(PhotoFiles::NextEffect(0, 0), std::nullopt);
  // With a single effect the rule against repeats has to give way, or no draw could ever succeed.
  EXPECT_EQ(PhotoFiles::NextEffect(1, 0), 0);
  std::set<int> played;
  int last = 0;
  for (int draw = 0; draw < 60; ++draw) {
    const int next = PhotoFiles::NextEffect(3, last).value();
    EXPECT_NE(next, last);
    // Also keeps the effect as the last one for the next draw.
    played.insert(last = next);
  }
  EXPECT_THAT(played, ElementsAre(0, 1, 2));
}

class PhotoTest : public KernelTest {
 protected:
  PhotoTest() {
    gameContext.Bind<GameData>().ToValue(&GameData::Instance());
    gameContext.Bind<PhotoInitBgImageByTypeSignal>().Singleton();
    gameContext.Bind<PhotoStudioBgImageMoveSignal>().Singleton();
    gameContext.Bind<RequestAssetIconSignal>().Singleton();
    gameContext.Bind<ResultAssetIconSignal>().Singleton();
    gameContext.Bind<CameraResetSignal>().Singleton();
    // Plays the part of the asset loader: it notes the id and answers at once, inside the
    // request's own dispatch, with a 40 by 30 picture. The order of requested is therefore the
    // order in which the panels asked.
    gameContext.Get<RequestAssetIconSignal>().Listen(&listening, [this](const std::shared_ptr<NuvoAssetData>& item) {
      requested.push_back(item->targetAssetId);
      item->targetIcons = {Texture::Create(40, 30)};
      gameContext.Get<ResultAssetIconSignal>().Dispatch(item);
    });
  }
  // The ring lives in the shared GameData and not in this fixture, so it is emptied here.
  ~PhotoTest() override { GameData::Instance().listPhotoImageData.clear(); }

  // Each item's id is its place in the ring, so the ids in requested can be read as indices.
  void Ring(int count) {
    auto& ring = GameData::Instance().listPhotoImageData;
    ring.clear();
    for (int i = 0; i < count; ++i)
      ring.push_back(std::make_shared<NuvoAssetData>(NuvoAssetData{.targetAssetId = std::to_string(i)}));
  }

  /// The three panels of the carousel on a canvas of the screen's size.
  std::vector<Ref<GamePhotoBgImageView>> Carousel() {
    const Ref<Node> canvas = Build(R"({ "name": "Backdrops", "layer": "UI", "Canvas": {}, "children": [
      { "name": "Left", "RawImage": {}, "GamePhotoBgImageView": { "selfBgIndex": 0 } },
      { "name": "Centre", "RawImage": {}, "GamePhotoBgImageView": { "selfBgIndex": 1 } },
      { "name": "Right", "RawImage": {}, "GamePhotoBgImageView": { "selfBgIndex": 2 } } ] })");
    // Lets the new panels run before a test sends them signals.
    RunFrames(2);
    return canvas->GetAllInChildren<GamePhotoBgImageView>();
  }

  Tracked listening;
  std::vector<std::string> requested;
};

TEST_F(PhotoTest, OnAScreenOfAnyWidthASwipeMovesTheCarouselByOnePanelAndItWrapsRound) {
  // The second screen is four times as wide as high, so a panel has to be wider than on the usual
  // screen.
  for (const IVec2 screen : {IVec2(1366, 768), IVec2(4000, 1000)}) {
    Screen::Resize(screen);
    Ring(5);
    requested.clear();
    const auto panels = Carousel();
    gameContext.Get<PhotoInitBgImageByTypeSignal>().Dispatch(PhotoBgType::ImageBg, false);
    RunFrames(2);
    EXPECT_THAT(requested, ElementsAre("0", "1", "2"));
    const float width = panels[1]->ImageWidth();
    // In canvas units the height stays 768: the width is 1366 on the first screen and 768 * 4 =
    // 3072 on the second.
    EXPECT_NEAR(width, 768.f * float(screen.x) / float(screen.y), 1);

    // Two swipes to the right: the panel that leaves the right end comes back at the left, two pictures back.
    for (int swipe = 0; swipe < 2; ++swipe) {
      gameContext.Get<PhotoStudioBgImageMoveSignal>().Dispatch(Vec3(1000, 0, 0), true);
      // The next swipe is sent only once the three panels have come to rest.
      ASSERT_TRUE(
          RunUntil([&] { return !panels[0]->IsAdapting() && !panels[1]->IsAdapting() && !panels[2]->IsAdapting(); }));
    }
    // The left panel has moved from -width to 0 and then to width. The centre one went to width
    // and wrapped to -width, and the right one wrapped first and now stands in the middle.
    EXPECT_FLOAT_EQ(panels[0]->GetNode().LocalPosition().x, width);
    EXPECT_FLOAT_EQ(panels[1]->GetNode().LocalPosition().x, -width);
    EXPECT_FLOAT_EQ(panels[2]->GetNode().LocalPosition().x, 0);
    // A wrapped panel goes back three places in the ring of five: the right one from 2 to 4, then
    // the centre one from 1 to 3. The panel now in the middle shows picture 4.
    EXPECT_THAT(requested, ElementsAre("0", "1", "2", "4", "3"));
    EXPECT_EQ(GameData::Instance().PhotoStudioCenterImageIndex, 4);
    // Removes the whole canvas, so that these panels do not ask for pictures again in the next
    // pass.
    panels[0]->GetNode().Parent()->DestroyNow();
  }
  // The screen's size is shared, so the usual one is put back for the tests that follow.
  Screen::Resize({1366, 768});
}

TEST_F(PhotoTest, ARingOfFewerThanThreePicturesAsksOnlyForThoseThereAre) {
  for (const int count : {2, 1, 0}) {
    Ring(count);
    requested.clear();
    const auto panels = Carousel();
    gameContext.Get<PhotoInitBgImageByTypeSignal>().Dispatch(PhotoBgType::ImageBg, true);
    for (int swipe = 0; swipe < 3; ++swipe) {
      gameContext.Get<PhotoStudioBgImageMoveSignal>().Dispatch(Vec3(-1000, 0, 0), true);
      // Waits a fixed time instead of for the panels to rest, as the positions are not checked
      // here.
      RunSeconds(2);
    }
    // Three panels on a ring of two or fewer must not ask for an index past its end. An empty ring
    // must lead to no request at all.
    for (const std::string& id : requested) EXPECT_LT(std::stoi(id), count);
    EXPECT_EQ(requested.empty(), count == 0);
    panels[0]->GetNode().Parent()->DestroyNow();
  }
}

TEST_F(PhotoTest, TheCameraDriftsFromWhereItStandsAndMovesToTheNextVantagePoint) {
  // The camera stands a little away from the listed points, so a drift that began at the first of
  // them would show.
  const Ref<Node> camera = Build(R"({ "name": "Camera", "position": [0.0005, 0.045, 0.13],
    "CoverShootCameraAni": { "mCameraPos": [[0, 0, 0], [0.02, 0.05, 0.12], [-0.02, 0.04, 0.12]],
                             "mCameraAngel": [[6, 180, 0], [9, 191, 0], [2, 170, 0]] } })");
  RunFrames();
  const Vec3 start = camera->Position();
  gameContext.Get<CameraResetSignal>().Dispatch(0);
  // Each leg takes five seconds; a tenth of a second of the next has passed at each look.
  RunSeconds(5.1);
  // In the tenth of a second after a leg, an even pace of 0.005 in five seconds adds only 0.0001,
  // which the tolerance of 0.0002 allows.
  EXPECT_NEAR(camera->Position().x, start.x + 0.005f, 2e-4f);
  // The first leg moves along x and z only; the height changes in the second.
  EXPECT_NEAR(camera->Position().y, start.y, 2e-4f);
  EXPECT_NEAR(camera->Position().z, start.z + 0.005f, 2e-4f);
  RunSeconds(5);
  EXPECT_NEAR(camera->Position().y, start.y + 0.005f, 2e-4f);

  // Interrupts the drift. After 3.1 seconds the camera must have reached the second listed point
  // and angle and be ready to drift again.
  gameContext.Get<CameraResetSignal>().Dispatch(1);
  RunSeconds(3.1);
  EXPECT_TRUE(camera->Get<CoverShootCameraAni>()->CanShowCameraAni());
  EXPECT_NEAR(camera->Position().x, 0.02f, 2e-4f);
  EXPECT_NEAR(camera->Euler().y, 191, 0.5f);
}

TEST_F(PhotoTest, APictureThatCannotBeWrittenLeavesNoOldFileToSave) {
  const std::shared_ptr<Texture> picture = Texture::Create(4, 4);
  const std::string path = PhotoFiles::KeepPicture(*picture, "CoverShootPhoto_0");
  ASSERT_TRUE(std::filesystem::is_regular_file(path));
  {
    // The next shot cannot be written, as on a full disk, while the last one is still there.
    const FullDisk full;
    // The path comes back even though the write failed, so a caller has to look for the file to
    // know whether there is a picture.
    EXPECT_EQ(PhotoFiles::KeepPicture(*picture, "CoverShootPhoto_0"), path);
  }
  EXPECT_FALSE(std::filesystem::exists(path));
  // The failed write must be logged once. Taking the error here also accounts for it as expected.
  EXPECT_EQ(TakeErrors(), 1);
  // A picture that could not be taken at all leaves none either.
  PhotoFiles::KeepPicture(*picture, "CoverShootPhoto_0");
  // The file exists again from the line before, so its absence below is the work of this call.
  PhotoFiles::ForgetPicture("CoverShootPhoto_0");
  EXPECT_FALSE(std::filesystem::exists(path));
  // The studio's snapshot has always been kept with the extension twice.
  EXPECT_THAT(PhotoStudioPhotoTemplateView::SnapshotPath(), testing::EndsWith("/PhotoStudioPicture.png.png"));
}

// Girls are shown at the start. A click sends the mode on the button's icon, and the icon then
// takes the mode that was shown until now.
TEST_F(PhotoTest, EachDollButtonOffersAModeThatIsNotShownAndSendsTheOneItShowed) {
  gameContext.Bind<ChangeCharacterSignal>().Singleton();
  std::vector<std::string> modes;
  gameContext.Get<ChangeCharacterSignal>().Listen(&listening, [&](const std::string& mode) { modes.push_back(mode); });
  const Ref<Node> buttons = Build(R"({ "name": "Dolls", "layer": "UI", "Canvas": {}, "children": [
    { "name": "Boy", "Image": {}, "PhotoChangeCharacterView": { "targetSprite": "ui/photo/girl_photos" },
      "children": [{ "name": "Icon", "Image": { "sprite": "ui/photo/boy_photos" } }] },
    { "name": "Both", "Image": {}, "PhotoChangeCharacterView": { "targetSprite": "ui/photo/girl_photos" },
      "children": [{ "name": "Icon", "Image": { "sprite": "ui/photo/boys_and_girls_photo" } }] } ] })");
  RunFrames(2);
  // Reads the icons by the last part of the sprite's name, which is the same text as the mode that
  // is sent.
  const auto faces = [&] {
    std::vector<std::string> names;
    for (const char* button : {"Boy/Icon", "Both/Icon"})
      names.push_back(std::filesystem::path(buttons->FindChild(button)->Get<Image>()->sprite->name).filename());
    return names;
  };
  buttons->FindChild("Boy")->Get<PhotoChangeCharacterView>()->OnPointerClick({});
  EXPECT_THAT(modes, ElementsAre("boy_photos"));
  // The boys are shown now, so this button offers the way back to the girls, while the other keeps
  // its picture.
  EXPECT_THAT(faces(), ElementsAre("girl_photos", "boys_and_girls_photo"));
  buttons->FindChild("Both")->Get<PhotoChangeCharacterView>()->OnPointerClick({});
  EXPECT_THAT(modes, ElementsAre("boy_photos", "boys_and_girls_photo"));
  // The second button offers the boys, the mode just left, and not the girls it was built with. It
  // must therefore have followed the first button's change.
  EXPECT_THAT(faces(), ElementsAre("girl_photos", "boy_photos"));
}

TEST_F(PhotoTest, WithoutAGalleryPluginAPickIsACancel) {
  Node::Create("NuvoGalleryPlugin")->Add<NuvoGalleryReceiver>();
  // Without the class on the bridge the calls find no plugin, as on a platform that has none.
  Service<NativeBridge>().RemoveClass("com.roduvizo.nuvogalleryplugin.NuvoGalleryPlugin");
  int cancels = 0, picks = 0;
  NuvoGalleryPlugin& gallery = Service<NuvoGalleryPlugin>();
  gallery.OnPickCancelledEvent.Listen(&listening, [&] { ++cancels; });
  gallery.OnImagePickedEvent.Listen(&listening, [&](const std::string&) { ++picks; });
  gallery.PickImageFromAlbum("cache");
  EXPECT_EQ(cancels, 0);  // It answers between frames, as the phone's would.
  RunFrames();
  EXPECT_EQ(cancels, 1);
  EXPECT_EQ(picks, 0);
  // Saving reports its failure through the returned value and not through an event.
  EXPECT_FALSE(gallery.SaveImageToGallery("/nowhere.png", "nowhere"));
}

}  // namespace
}  // namespace nuvo
