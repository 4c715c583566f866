#include <fmt/format.h>

#include "engine/platform/Application.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "tests/app/GameCoreTest.h"

namespace nuvo {
namespace {

using ParentsPagesTest = GameCoreTest;

TEST_F(ParentsPagesTest, APageThatNothingCouldOpenIsToldOfWithWhereItLies) {
  ASSERT_TRUE(Instantiate("UIPrefabs/Common/ParentsButtons", Node::Find("Canvas")));
  RunFrames(2);
  Application& application = Service<Application>();
  const auto shownMessage = []() -> std::string {
    const Ref<Node> message = Node::Find("Panel/Message");
    return message ? message->Get<Label>()->text : "";
  };
  for (const char* button : {"PrivacyPolicy", "TermsOfUse"}) {
    SCOPED_TRACE(button);
    Tap(button);
    RunFrames(2);
    ASSERT_FALSE(application.OpenedUrls().empty());
    const std::string url = application.OpenedUrls().back();
    application.urlNotOpened.Dispatch(url);
    ASSERT_TRUE(RunUntil([&] { return !shownMessage().empty(); }, 5));
    EXPECT_THAT(shownMessage(), testing::HasSubstr("No browser could open the page"));
    EXPECT_THAT(shownMessage(), testing::HasSubstr(url.substr(std::string_view("file://").size())));
    Tap(Node::Find("Panel/Buttons")->Child(0)->Path());
    EXPECT_TRUE(RunUntil([&] { return shownMessage().empty(); }, 5));
  }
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
