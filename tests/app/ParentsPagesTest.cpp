#include <fmt/format.h>
#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using ParentsPagesTest = GameCoreTest;

/// The desktop's opener as a parent's machine may have it: one that fails, or none on the path at all.
class WithoutABrowser {
 public:
  explicit WithoutABrowser(bool withOpener) : path_(std::getenv("PATH") ? std::getenv("PATH") : "") {
    if (withOpener) {
      const std::filesystem::path opener = folder_.Path() / "xdg-open";
      std::ofstream(opener) << "#!/bin/sh\nexit 3\n";
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    setenv("PATH", folder_.Path().c_str(), 1);
  }
  WithoutABrowser(const WithoutABrowser&) = delete;
  WithoutABrowser& operator=(const WithoutABrowser&) = delete;
  ~WithoutABrowser() { setenv("PATH", path_.c_str(), 1); }

 private:
  TemporaryFolder folder_;
  std::string path_;
};

/// Waits until the opener has ended, or none was started, leaving it for the game to reap: a real process ends in real
/// time, however few frames the game plays meanwhile. The bound is one that only a hung opener reaches.
bool TheOpenerEnds() {
  using namespace std::chrono_literals;
  for (const auto bound = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < bound;) {
    siginfo_t ended{};
    if (waitid(P_ALL, 0, &ended, WEXITED | WNOHANG | WNOWAIT) != 0) return errno == ECHILD;
    if (ended.si_pid != 0) return true;
    std::this_thread::sleep_for(5ms);
  }
  return false;
}

TEST_F(ParentsPagesTest, APageThatNothingCouldOpenIsToldOfWithWhereItLies) {
  ASSERT_TRUE(Instantiate("UIPrefabs/Common/ParentsButtons", Node::Find("Canvas")));
  RunFrames(2);
  Application& application = Service<Application>();
  application.urlOpener = OpenOnDesktop;
  const auto shownMessage = []() -> std::string {
    const Ref<Node> message = Node::Find("Panel/Message");
    return message ? message->Get<Label>()->text : "";
  };
  for (const bool withOpener : {true, false}) {
    const WithoutABrowser desktop(withOpener);
    for (const char* button : {"PrivacyPolicy", "TermsOfUse"}) {
      SCOPED_TRACE(testing::Message() << button << (withOpener ? " with a failing opener" : " with no opener"));
      Tap(button);
      ASSERT_TRUE(TheOpenerEnds());
      ASSERT_TRUE(RunUntil([&] { return !shownMessage().empty(); }, 5));
      ASSERT_FALSE(application.OpenedUrls().empty());
      const std::string url = application.OpenedUrls().back();
      EXPECT_THAT(shownMessage(), testing::HasSubstr("No browser could open the page"));
      EXPECT_THAT(shownMessage(), testing::HasSubstr(url.substr(std::string_view("file://").size())));
      Tap(Node::Find("Panel/Buttons")->Child(0)->Path());
      EXPECT_TRUE(RunUntil([&] { return shownMessage().empty(); }, 5));
    }
  }
  application.urlOpener = nullptr;
  // Nothing is shown for an address that these buttons did not ask for.
  application.urlNotOpened.Dispatch("https://example.com/");
  RunSeconds(1);
  EXPECT_EQ(shownMessage(), "");
}

TEST_F(ParentsPagesTest, ThePrivacyPageTellsInEachLanguageWherePhotosGoAndOfTheCamera) {
  const auto page = Resources::Read("Pages/privacy_policy_none_multiview", {".html"});
  ASSERT_TRUE(page);
  for (const auto& [language, camera] : {std::pair{"en", "camera"},
                                         {"ja", "カメラ"},
                                         {"ko", "카메라"},
                                         {"ru", "камер"},
                                         {"zh-Hans", "摄像头"},
                                         {"zh-Hant", "相機"}}) {
    SCOPED_TRACE(language);
    const size_t start = page->find(fmt::format(R"(<section id="{}")", language));
    ASSERT_NE(start, std::string::npos);
    const std::string section = page->substr(start, page->find("</section>", start) - start);
    for (const char* words : {"~/Pictures/Nuvo", "~/.local/share/nuvo", "~/.cache/nuvo", camera})
      EXPECT_THAT(section, testing::HasSubstr(words));
  }
}

}  // namespace
}  // namespace nuvo
