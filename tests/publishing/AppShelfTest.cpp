/*
 * Runs the icon shelf against a loopback server that serves an index of apps and their icons. The
 * fixture replaces the display routine with one that notes each icon's width, so a list of widths
 * tells which icons were shown and in what order. Each run starts a new controller while the cache
 * folder stays, which lets a later run show what was kept and what was fetched again.
 */
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"
#include "engine/render/Texture.h"
#include "publishing/shelf/NuvoAppShelfIconController.h"
#include "tests/support/KernelTest.h"
#include "tests/support/LoopbackServer.h"

namespace nuvo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class AppShelfTest : public KernelTest {
 protected:
  AppShelfTest() {
    // The routine must be in place before InitAd starts a shelf. Its two frames stand for the time
    // that an icon stays on show.
    Service<NuvoAppShelfIconController::Shared>().DisplayAdRoutineFunc = [this](std::shared_ptr<Texture> icon) {
      widths.push_back(icon->Width());
      return Frames(2);
    };
  }

  /// An icon is told by its width.
  std::string ServeIcon(const std::string& path, int width) {
    // Serving the same path again replaces the icon, because the server prefers its latest
    // handler.
    server.On(path, {.body = Texture::Create(width, 1)->EncodePng()});
    return server.Url(path);
  }

  void ServeIndex(const std::string& time, Json apps) {
    const Json index = {{"version", "0.1"}, {"time", time}, {"main_app_id", 99}, {"more_apps", std::move(apps)}};
    server.On("/apps.json", {.body = JsonText(index)});
  }

  /// Starts the shelf anew, as a new scene does, and runs it until it has shown that many icons.
  void Show(size_t count) {
    // The earlier controller goes before the list is cleared, or it could add its own widths to
    // the new run.
    if (const Ref<Node> earlier = Node::Find("_AppShelfController")) earlier->DestroyNow();
    widths.clear();
    NuvoAppShelfIconController::InitAd(server.Url("/apps.json"));
    ASSERT_TRUE(RunUntil([&] {
      // The clock is virtual and frames pass far faster than real requests, so each check gives
      // the transfers up to 50 ms of real time.
      WaitForHttp(std::chrono::milliseconds(50));
      return widths.size() == count;
    }));
  }

  static std::vector<std::string> CachedNames() {
    std::vector<std::string> names;
    // The walk also yields folders and has no fixed order, hence the unordered comparisons.
    for (const auto& file : std::filesystem::recursive_directory_iterator(CacheFolder()))
      names.push_back(file.path().filename());
    return names;
  }

  LoopbackServer server;
  std::vector<int> widths;
};

TEST_F(AppShelfTest, RotatesWorksFromItsCacheAndFetchesAgainForANewerIndex) {
  // The second app has both addresses, and width 2 shows that `icon_googleplay` wins over `icon`.
  // The third icon shown is the first again, which proves the rotation.
  const Json apps = {{{"icon", ServeIcon("/a.png", 1)}},
                     {{"icon", "unused"}, {"icon_googleplay", ServeIcon("/b.png", 2)}}};
  ServeIndex("2026-01-01", apps);
  Show(3);
  EXPECT_THAT(widths, ElementsAre(1, 2, 1));
  EXPECT_THAT(CachedNames(), UnorderedElementsAre("apps_.json", "a_0.png", "b_0.png"));

  ServeIcon("/a.png", 7);
  // This index has no time and no apps. The shelf keeps to its cached copy, and width 1 rather
  // than 7 shows that the icon came from the cache too.
  server.On("/apps.json", {.body = R"({"version": 0.1})"});
  Show(1);
  EXPECT_THAT(widths, ElementsAre(1));

  // A later time makes the index newer, so the icon is fetched again and its new width 7 appears.
  ServeIndex("2026-02-01", apps);
  Show(1);
  EXPECT_THAT(widths, ElementsAre(7));
}

TEST_F(AppShelfTest, AHostileIndexReadsWritesAndOpensNothingOfOurs) {
  // Width 5 belongs to this picture alone, so a 5 among the widths would mean that the local file
  // or its cut copy was shown.
  const std::string secret = Texture::Create(5, 1)->EncodePng();
  WriteFileAtomically(DataFolder() / "photo.png", secret);
  const std::string local = "file://" + (DataFolder() / "photo.png").string();
  // A PNG's signature and header chunk take 33 bytes, so the first 45 still state a width although
  // the picture is incomplete.
  server.On("/cut.png", {.body = secret.substr(0, 45)});
  server.On("/moved.png", {.status = 302, .headers = {{"Location", local}}});
  ServeIcon("/good/", 3);
  ServeIndex("",
             {{{"icon", local}},
              {{"icon", server.Url("/cut.png")}},
              {{"icon", server.Url("/moved.png")}},
              {{"icon", 12}, {"id", 1e300}},
              "no app",
              {{"icon", server.Url("/good/..%2Fout.png")}, {"promotion_url", local}, {"promotion_url_deep", local}}});
  Show(1);
  RunFrames(2);
  // Touching proves something only while an icon is on show; otherwise the list of opened
  // addresses would be empty anyway.
  ASSERT_TRUE(NuvoAppShelfIconController::AdIsDisplaying());
  NuvoAppShelfIconController::TouchAd();
  EXPECT_THAT(widths, ElementsAre(3));
  // The escaped slash stays part of one file name inside the cache folder, with "%" turned into
  // "_", and the rejected icons leave no file.
  EXPECT_THAT(CachedNames(), UnorderedElementsAre("apps_.json", ".._2Fout_0.png"));
  EXPECT_THAT(Service<Application>().OpenedUrls(), testing::IsEmpty());
}

}  // namespace
}  // namespace nuvo
