/*
 * Checks how calls to named native classes are answered, how messages find their node, which
 * addresses may be opened and how locale names become language codes. The services come from the
 * fixture's engine and keep what a test sets in them, so a test prepares a service first and then
 * looks at the outcome. Messages take two steps: SendMessage only leaves the text, and a later
 * RunFrames hands it to the component's method.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/platform/Application.h"
#include "engine/platform/Desktop.h"
#include "engine/platform/NativeBridge.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/EngineTest.h"

namespace nuvo {

struct EchoingReceiver : Component {
  void Closed(const std::string& text) {
    heard.push_back(text);
    // Sent while a message is being delivered, to this same node, so each delivery leaves one more
    // message behind.
    Service<NativeBridge>().SendMessage(Name(), "Closed", "echo");
  }
  std::vector<std::string> heard;
};
NUVO_COMPONENT(EchoingReceiver, Closed);

namespace {

using testing::ElementsAre;
using Platform = EngineTest;

TEST_F(Platform, CallsReachReplaceableAnswers) {
  constexpr const char* kPlugin = "com.roduvizo.nuvocommonplugin.NuvoCommonPlugin";
  Service<Application>().languageCode = "ko_KR";
  const auto plugin = NativeObject::Find(kPlugin).value().CallForObject("instance").value();
  EXPECT_EQ(plugin.Call<std::string>("getCurrentLanguage"), "ko_KR");

  Service<NativeBridge>().Answer(kPlugin, "isAppInstalled", [](const Json& arguments) { return arguments[0] == "a"; });
  EXPECT_TRUE(plugin.Call<bool>("isAppInstalled", "a"));
  EXPECT_THROW(plugin.Call("noSuchMethod"), std::runtime_error);
  EXPECT_FALSE(NativeObject::Find("no.such.Class"));
}

TEST_F(Platform, MessagesReachTheNamedNodeBetweenFrames) {
  // Both nodes carry the same component, so only the node's name can decide who hears the message.
  const auto other = Node::Create("Other")->Add<EchoingReceiver>();
  const auto sdk = Node::Create("Sdk")->Add<EchoingReceiver>();
  Service<NativeBridge>().SendMessage("Sdk", "Closed", "first");
  EXPECT_TRUE(sdk->heard.empty());
  RunFrames();
  // The echo sent during this delivery must wait for the next run. Were it delivered at once, it
  // would cause another echo, and so on without end.
  EXPECT_THAT(sdk->heard, ElementsAre("first"));
  RunFrames();
  EXPECT_THAT(sdk->heard, ElementsAre("first", "echo"));
  // Hearing "echo" has sent yet another one. With its node gone, it must neither fail nor reach
  // the other node.
  sdk->GetNode().DestroyNow();
  RunFrames();
  EXPECT_TRUE(other->heard.empty());
}

TEST_F(Platform, OpensOnlyHarmlessAddresses) {
  const std::string content = "file://" + Resources::DefaultFolder().string();
  // The first address begins with the content folder's path but climbs out of it, and the second
  // stays inside but is no page.
  for (const std::string& url : {content + "/../secret.html", content + "/run.desktop", content + "/Pages/a.html",
                                 std::string("--help"), std::string("mailto:a@b"), std::string("smb://host")}) {
    Service<Application>().OpenUrl(url);
  }
  EXPECT_THAT(Service<Application>().OpenedUrls(), ElementsAre(content + "/Pages/a.html", "mailto:a@b"));
}

TEST_F(Platform, ReadsLocaleNames) {
  for (const auto& [locale, code] : {std::pair{"C.UTF-8", "en_US"},
                                     {"ru_RU.UTF-8", "ru_RU"},
                                     {"zh", "zh_CN"},
                                     {"zh-tw", "zh_TW"},
                                     {"zh-Hant", "zh_TW"},
                                     {"ja:en", "ja"}}) {
    EXPECT_EQ(ToLanguageCode(locale), code);
  }
}

TEST_F(Platform, TakesTheFirstLanguageOfTheDesktopsListThatTheGameHas) {
  constexpr const char* kVariables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
  struct Case {
    const char* values[4];  // In the order of kVariables; null leaves one unset.
    const char* code;
  };
  // Copies, because a pointer from getenv may not survive the setenv calls below.
  std::vector<std::optional<std::string>> before;
  for (const char* variable : kVariables)
    before.push_back(std::getenv(variable) ? std::optional<std::string>(std::getenv(variable)) : std::nullopt);
  // A list is searched in order: "de_AT:de::zh_TW:ja" passes over two languages and an empty entry
  // to reach zh_TW. If nothing in it fits, its first entry is the answer, so "fr" wins over a
  // Japanese LANG. An empty LANGUAGE counts as unset.
  for (const auto& [values, code] :
       {Case{{"fr:ja", nullptr, nullptr, "fr_FR.UTF-8"}, "ja"},
        Case{{"de_AT:de::zh_TW:ja", nullptr, nullptr, nullptr}, "zh_TW"},
        Case{{"fr", nullptr, nullptr, "ja_JP.UTF-8"}, "fr"}, Case{{"", "ko_KR.UTF-8", nullptr, "ja_JP.UTF-8"}, "ko_KR"},
        Case{{nullptr, nullptr, "ru_RU.UTF-8", nullptr}, "ru_RU"},
        Case{{nullptr, nullptr, nullptr, nullptr}, "en_US"}}) {
    for (int i = 0; i < 4; ++i) values[i] ? setenv(kVariables[i], values[i], 1) : unsetenv(kVariables[i]);
    EXPECT_EQ(DesktopLanguageCode(), code) << (values[0] ? values[0] : "no LANGUAGE");
  }
  for (int i = 0; i < 4; ++i) before[i] ? setenv(kVariables[i], before[i]->c_str(), 1) : unsetenv(kVariables[i]);
}

}  // namespace
}  // namespace nuvo
