#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/platform/NativeBridge.h"
#include "engine/resources/Resources.h"
#include "engine/scene/ComponentRegistry.h"
#include "tests/support/EngineTest.h"

namespace nuvo {

struct EchoingReceiver : Component {
  void Closed(const std::string& text) {
    heard.push_back(text);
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
  const auto other = Node::Create("Other")->Add<EchoingReceiver>();
  const auto sdk = Node::Create("Sdk")->Add<EchoingReceiver>();
  Service<NativeBridge>().SendMessage("Sdk", "Closed", "first");
  EXPECT_TRUE(sdk->heard.empty());
  RunFrames();
  EXPECT_THAT(sdk->heard, ElementsAre("first"));
  RunFrames();
  EXPECT_THAT(sdk->heard, ElementsAre("first", "echo"));
  sdk->GetNode().DestroyNow();
  RunFrames();
  EXPECT_TRUE(other->heard.empty());
}

TEST_F(Platform, OpensOnlyHarmlessAddresses) {
  const std::string content = "file://" + Resources::DefaultFolder().string();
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

}  // namespace
}  // namespace nuvo
