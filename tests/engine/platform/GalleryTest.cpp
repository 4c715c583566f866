/*
 * Exercises the album on real files: finding the pictures folder, saving into it, listing it,
 * making thumbnails and showing a camera's picture. Each test gets a temporary home through the
 * environment, writes small PNGs there and looks at the files, return values and logged errors
 * that result. Thumbnails and camera frames arrive from the side, so those tests poll for up to
 * about five seconds. Expected errors are taken from the log with TakeErrors, which also gives
 * their number.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/platform/Files.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/LiveCamera.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Thumbnails.h"
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FailingFolderSync.h"
#include "tests/support/ScopedVariable.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

/// A fresh home, never the real one.
class Gallery : public EngineTest {
 protected:
  // Declared before the variables, since HOME takes its path. With XDG_CONFIG_HOME unset the
  // settings are looked for in .config of this home.
  TemporaryFolder home;
  ScopedVariable homeVariable{"HOME", home.Path().c_str()};
  ScopedVariable configVariable{"XDG_CONFIG_HOME", nullptr};

  // Writes PNG data whatever the file's extension says, creates the picture at the given path and
  // hands the path back for use in a larger expression.
  fs::path Picture(const fs::path& file, int width = 8, int height = 6) {
    PixelBuffer pixels{width, height, std::vector<Color32>(size_t(width * height), Color32{200, 100, 50, 255})};
    WriteFileAtomically(file, EncodePng(pixels));
    return file;
  }
};

TEST_F(Gallery, FindsThePicturesFolderAsTheUserNamedIt) {
  const fs::path config = home.Path() / ".config" / "user-dirs.dirs";
  EXPECT_EQ(PicturesFolder(), home.Path() / "Pictures");
  for (const auto& [line, expected] : {std::pair{"XDG_PICTURES_DIR=\"$HOME/Bilder\"", home.Path() / "Bilder"},
                                       {"# a comment\n  XDG_PICTURES_DIR=\"/srv/photos\"\n", fs::path("/srv/photos")},
                                       {"XDG_PICTURES_DIR=\"photos\"", home.Path() / "Pictures"}}) {
    // The music line comes first in each file and must not be taken for the pictures' one. A
    // relative path such as photos is ignored, which leaves the default folder.
    WriteFileAtomically(config, std::string("XDG_MUSIC_DIR=\"$HOME/Music\"\n") + line);
    EXPECT_EQ(PicturesFolder(), expected) << line;
  }
  const TemporaryFolder elsewhere;
  const ScopedVariable configHome("XDG_CONFIG_HOME", elsewhere.Path().c_str());
  EXPECT_EQ(PicturesFolder(), home.Path() / "Pictures");
  EXPECT_EQ(GalleryFolder(), home.Path() / "Pictures" / "Nuvo");
}

TEST_F(Gallery, SavesACopyUnderAFreeNameAndNeverOverwrites) {
  const fs::path first = Picture(home.Path() / "cache" / "shot.png.png");
  ASSERT_TRUE(SaveToGallery(first, "Cover shoot"));
  // The source now holds a 2 x 2 picture, so the sizes below tell which save wrote which file.
  WriteFileAtomically(first, EncodePng({2, 2, std::vector<Color32>(4, Color32{1, 2, 3, 255})}));
  ASSERT_TRUE(SaveToGallery(first, "Cover shoot"));
  ASSERT_TRUE(SaveToGallery(first, "../../escape"));

  const fs::path saved = home.Path() / "Pictures" / "Nuvo";
  EXPECT_EQ(MeasurePicture(ReadFile(saved / "Cover shoot.png").value()), IVec2(8, 6));
  EXPECT_EQ(MeasurePicture(ReadFile(saved / "Cover shoot 2.png").value()), IVec2(2, 2));
  // Each of the six characters in ../../ becomes an underscore, which keeps the file inside the
  // gallery folder.
  EXPECT_TRUE(fs::exists(saved / "______escape.png"));
  // Other programs of the user's show it.
  EXPECT_EQ(fs::status(saved / "Cover shoot.png").permissions() & fs::perms::others_read, fs::perms::others_read);
  // Three saves, three files: no temporary file is left behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(saved), fs::directory_iterator()), 3);
}

TEST_F(Gallery, ASaveKilledMidwayLeavesNoPictureAndTheNextTakesTheName) {
  const fs::path shot = Picture(home.Path() / "cache" / "shot.png.png", 64, 64);
  // The size limit and the signal belong to a process, so the save that is to die runs in a child
  // and the test itself stays unlimited.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The limit kills the saver in the middle of the picture, as a kill or a power loss would.
    std::signal(SIGXFSZ, SIG_DFL);
    // Any PNG is longer than 40 bytes: its signature and header chunk take 33 and its end chunk 12
    // more.
    const rlimit cut{40, 40};
    setrlimit(RLIMIT_FSIZE, &cut);
    SaveToGallery(shot, "Cover shoot");
    // Reached only if the save survives. It leaves without running the test program's exit
    // handlers a second time, and the parent then fails on WIFSIGNALED.
    _exit(0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));
  // Whatever the killed save left has a name with a leading dot, which the listing passes over and
  // which does not occupy the picture's own name.
  for (const fs::directory_entry& entry : fs::directory_iterator(GalleryFolder()))
    EXPECT_TRUE(entry.path().filename().string().starts_with('.')) << entry.path();
  EXPECT_TRUE(GalleryPictures().empty());
  ASSERT_TRUE(SaveToGallery(shot, "Cover shoot"));
  EXPECT_EQ(ReadFile(GalleryFolder() / "Cover shoot.png"), ReadFile(shot));
}

TEST_F(Gallery, ASaveWithoutAPictureFails) {
  EXPECT_FALSE(SaveToGallery(home.Path() / "missing.png", "missing"));
  fs::create_directories(home.Path() / "folder.png");
  EXPECT_FALSE(SaveToGallery(home.Path() / "folder.png", "folder"));
  EXPECT_FALSE(fs::exists(GalleryFolder() / "missing.png"));
  EXPECT_EQ(TakeErrors("no picture"), 2);
}

TEST_F(Gallery, APicturesFolderThatIsALinkToNothingIsToldAsSuch) {
  // The parent folder has to exist before the link can be put into it.
  fs::create_directories(PicturesFolder());
  fs::create_directory_symlink(home.Path() / "gone", GalleryFolder());
  EXPECT_FALSE(SaveToGallery(Picture(home.Path() / "shot.png"), "Cover shoot"));
  EXPECT_EQ(TakeErrors(fmt::format("{} is a link to {}, which is not there", GalleryFolder().string(),
                                   (home.Path() / "gone").string())),
            1);
}

TEST_F(Gallery, ListsOnlyThePicturesOfTheTwoFoldersNewestFirst) {
  const fs::path pictures = home.Path() / "Pictures";
  // Sets the time of change explicitly, as files written in quick succession could share one. Only
  // the differences count: hours 5, 3 and 1 give the expected order.
  const auto at = [](const fs::path& file, int hour) {
    fs::last_write_time(file, fs::file_time_type() + std::chrono::hours(400000 + hour));
    return file;
  };
  at(Picture(pictures / "old.png"), 1);
  // The extension counts in capitals too.
  at(Picture(pictures / "Nuvo" / "saved.PNG"), 3);
  at(Picture(pictures / "new.jpg"), 5);
  WriteFileAtomically(pictures / "notes.txt", "text");
  // Pictures that a kill or a full disk cut short, or that are none at all, are no tiles of the album.
  const std::string whole = ReadFile(pictures / "old.png").value();
  // Lacks just its last byte, so a look at the start of the file would not find it out.
  WriteFileAtomically(pictures / "cut.png", whole.substr(0, whole.size() - 1));
  WriteFileAtomically(pictures / "Nuvo" / "empty.png", "");
  WriteFileAtomically(pictures / "cut.jpg", "\xff\xd8\xff\xe0 and no end");
  // One folder deeper than the two that are listed.
  Picture(pictures / "Holidays" / "deeper.png");
  // Hidden, as a draft is.
  Picture(pictures / ".draft.png");
  EXPECT_THAT(GalleryPictures(),
              ElementsAre(pictures / "new.jpg", pictures / "Nuvo" / "saved.PNG", pictures / "old.png"));
}

/// What this process has read so far, in bytes.
uintmax_t BytesRead() {
  std::ifstream io("/proc/self/io");
  std::string key;
  uintmax_t count = 0;
  while (io >> key >> count)
    if (key == "rchar:") return count;
  return 0;
}

TEST_F(Gallery, APictureTooBigToShowIsLeftOutWithoutBeingRead) {
  const fs::path pictures = home.Path() / "Pictures";
  const std::string png = ReadFile(Picture(pictures / "small.png")).value();
  // The closing chunk has no data: four bytes each for length, type and checksum.
  constexpr size_t kEnd = 12;  // IEND
  std::string wide = png.substr(0, png.size() - kEnd);
  // The width follows the 8-byte signature and the header chunk's length and type, 4 bytes each.
  // The explicit length of 4 is needed because the text starts with a zero byte.
  wide.replace(16, 4, std::string("\x00\x01\x86\xa0", 4));  // 100000 pixels wide
  // A PNG's start and end with nothing between, which takes no disk.
  const auto sparse = [&](const char* name, const std::string& start, uintmax_t size) {
    const fs::path file = pictures / name;
    std::ofstream(file, std::ios::binary) << start;
    // Leaves room for the end chunk, so that appending it gives exactly the size asked for. The
    // gap reads as zeros.
    fs::resize_file(file, size - kEnd);
    std::ofstream(file, std::ios::binary | std::ios::app) << png.substr(png.size() - kEnd);
    return file;
  };
  // Beyond 2,147,483,647, the largest signed 32-bit number, so a size kept in an int would not
  // hold it.
  const fs::path huge = sparse("huge.png", png.substr(0, png.size() - kEnd), 2'200'000'000);
  const fs::path tooWide = sparse("wide.png", wide, 8 << 20);
  // One byte over the limit, to pin the limit itself.
  const fs::path tooLong = sparse("long.png", png.substr(0, png.size() - kEnd), kMostPictureBytes + 1);

  EXPECT_THAT(GalleryPictures(), ElementsAre(pictures / "small.png"));
  for (const fs::path& file : {huge, tooWide, tooLong}) {
    const uintmax_t before = BytesRead();
    EXPECT_FALSE(Thumbnails::Make(file, 64)) << file;
    EXPECT_FALSE(AlbumPictureSize(file)) << file;
    // A mebibyte leaves room for headers and for reading the counter, but not for the 8 MiB of
    // wide.png.
    EXPECT_LT(BytesRead() - before, uintmax_t(1) << 20) << file;
  }
  // The small picture still gets its thumbnail, so the refusals above come from the files and not
  // from the maker.
  EXPECT_TRUE(Thumbnails::Make(pictures / "small.png", 64));
}

TEST_F(Gallery, AFolderThatCannotBeSyncedIsLoggedAndThePictureStaysSaved) {
  const fs::path shot = Picture(home.Path() / "cache" / "shot.png.png");
  {
    // Lives only for this block, so that the checks after it run with syncing back to normal.
    const FailingFolderSync failing;
    EXPECT_TRUE(SaveToGallery(shot, "Cover shoot"));
  }
  EXPECT_EQ(TakeErrors("cannot be synced"), 1);
  EXPECT_EQ(ReadFile(GalleryFolder() / "Cover shoot.png"), ReadFile(shot));
}

TEST_F(Gallery, TheDesktopPluginAnswersSavesAndHandsThePickerToTheGame) {
  const auto plugin = NativeObject::Find("com.roduvizo.nuvogalleryplugin.NuvoGalleryPlugin").value();
  EXPECT_TRUE(plugin.Call<bool>("saveImageToGallery", Picture(home.Path() / "a.png").string(), "a"));
  EXPECT_FALSE(plugin.Call<bool>("saveImageToGallery", (home.Path() / "b.png").string(), "b"));
  // Clears the error of the missing picture, so that the count further down covers the picker
  // alone.
  TakeErrors("no picture");
  plugin.Call("pickImageFromAlbum", "nuvo");
  // The picker's answer is looked for only after a frame has run.
  RunFrames();
  EXPECT_EQ(TakeErrors(), 0);
  EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("receives the native message ShowAlbum")));
}

TEST_F(Gallery, ThumbnailsAreMadeAsideAndFitTheirSize) {
  const fs::path large = Picture(home.Path() / "large.png", 1200, 500);
  WriteFileAtomically(home.Path() / "broken.png", "not a picture");
  Thumbnails thumbnails(256);
  thumbnails.Request({large, home.Path() / "broken.png"});
  std::vector<Thumbnails::Ready> ready;
  // Collect may bring none, one or both results at a time, so they are gathered until there are
  // two. A picture that cannot be read counts as well: it comes back without pixels.
  for (int wait = 0; wait < 500 && ready.size() < 2; ++wait) {
    std::ranges::move(thumbnails.Collect(), std::back_inserter(ready));
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_EQ(ready.size(), 2u);
  EXPECT_EQ(ready[0].file, large);
  ASSERT_TRUE(ready[0].pixels);
  // Both sides are divided by four, so the longer one may exceed the 256 asked for; a fifth would
  // give 240, which is below it.
  EXPECT_EQ(ready[0].pixels->width, 300);
  EXPECT_EQ(ready[0].pixels->height, 125);
  EXPECT_FALSE(ready[1].pixels);
}

TEST_F(Gallery, TheTestCameraStandsInForTheComputersAndShowsItsPicture) {
  {
    // An empty pipeline means no camera at all, not a search for a real one.
    const ScopedVariable none(kCameraPipelineVariable, "");
    EXPECT_TRUE(CameraDevices().empty());
  }
  const ScopedVariable pipeline(kCameraPipelineVariable,
                                "videotestsrc is-live=true ! video/x-raw,width=320,height=240");
  const std::vector<CameraDevice> devices = CameraDevices();
  ASSERT_EQ(devices.size(), 1u);
  EXPECT_FALSE(devices[0].isFrontFacing);

  LiveCamera camera(devices[0].name, {400, 120}, 12);
  camera.Play();
  // Waits for a second frame, which shows that the picture goes on after the first.
  for (int wait = 0; wait < 500 && camera.FramesShown() < 2; ++wait) {
    camera.Update();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GE(camera.FramesShown(), 2);
  ASSERT_TRUE(camera.Picture());
  EXPECT_EQ(camera.Picture()->Size(), Vec2(160, 120));  // the asked-for height, in the camera's proportions
  // The test picture's top row begins with white bars, and a texture's rows start at the bottom.
  const Color32 topLeft = camera.Picture()->Pixels()[size_t(119 * 160)];
  // White adds up to 765. A colour that lacks one channel reaches 510 at most, so the limit tells
  // white from yellow or cyan.
  EXPECT_GT(int(topLeft.r) + topLeft.g + topLeft.b, 600);
}

TEST_F(Gallery, ACameraThatCannotStartIsLoggedAndShowsNothing) {
  const ScopedVariable pipeline(kCameraPipelineVariable, "nosuchsource");
  LiveCamera camera("Test camera", {320, 240}, 12);
  camera.Play();
  // Play itself reports nothing to the caller; the failure shows in the log, in Update and in the
  // absent picture.
  EXPECT_FALSE(camera.Update());
  EXPECT_FALSE(camera.Picture());
  EXPECT_EQ(TakeErrors("cannot be opened"), 1);
}

}  // namespace
}  // namespace nuvo
