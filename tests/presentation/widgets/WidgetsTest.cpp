/*
 * Builds small scenes from JSON text or a named template, lets game time pass by frames or
 * seconds, and compares what shows from outside: names heard on a signal, positions, component
 * counts, opened addresses. The static helpers are called directly, with good and bad input side
 * by side. Component and field names inside the strings are looked up at run time, so renaming one
 * in the engine breaks these tests without a compile error.
 */
#include <gmock/gmock.h>

#include "engine/platform/Application.h"
#include "presentation/platform/NuvoPlatformSpecialSettings.h"
#include "presentation/widgets/ButtonSignals.h"
#include "presentation/widgets/effects/InterfaceEffects.h"
#include "presentation/widgets/effects/NuvoSkinnedMeshParticleEffect.h"
#include "presentation/widgets/tools/NVTool.h"
#include "tests/presentation/PresentationTest.h"

namespace nuvo {
namespace {

using WidgetsTest = PresentationTest;

// The order of names in `heard` carries the proof. The first tap and back press fall inside the 1
// second wait and add nothing; the second pair adds "ok " twice. The 12 seconds that follow leave
// room for automatic clicks: the untouched button adds "auto ", while a third "ok " would mean
// that the tap had not cancelled the automatic click.
TEST_F(WidgetsTest, ANameButtonWaitsOutItsDisabledTimeAndATapCancelsItsOwnClick) {
  BindShared<GameCommonNameButtonSignal, HandleCommonNameButtonSignal>();
  std::string heard;
  gameContext.Get<GameCommonNameButtonSignal>().Listen(nullptr, [&](const std::string& name) { heard += name; });
  Build(R"({"template": "ui/Canvas", "children": [
      {"NuvoNameButtonView": {"selfButtonName": "auto ", "autoWorkClick": true}},
      {"name": "Ok", "Image": {}, "NuvoNameButtonView": {"selfButtonName": "ok ", "disableButtonTime": 1,
                                                         "autoWorkClick": true, "handleBackButton": true}}]})");
  Tap("Ok");
  PressBack();
  EXPECT_EQ(heard, "");
  RunSeconds(1);
  Tap("Ok");
  PressBack();
  RunSeconds(12);
  EXPECT_EQ(heard, "ok ok auto ");
}

TEST_F(WidgetsTest, RepeatingTweensKeepTheirRhythm) {
  struct Case {
    const char* component;
    // One sample after each quarter second; a negative value marks a moment that is not checked.
    // Without the way back, the tween still rests at 2 after 0.75 s and is half way up again at
    // 1.25 s, so the sample at 1 s falls around the jump.
    std::vector<float> everyQuarterSecond;
  };
  for (const auto& [component, values] : {
           Case{R"("TweenPosition": {"end": [2, 0, 0]})", {1, 2, 1, 0, 1}},
           Case{R"("TweenPosition": {"end": [2, 0, 0], "m_bEnableBack": false})", {1, 2, 2, -1, 1}},
           Case{R"("GameTweenScaleView": {"initScale": 1, "targetScale": 3, "time": 0.5, "delay": 0.25,
                                          "isPingPong": true})",
                {0, 1, 2, 1, 0, 0}},
       }) {
    const Ref<Node> node = Build(fmt::format("{{{}}}", component));
    for (const float value : values) {
      RunSeconds(0.25);
      // One formula serves both kinds of tween: a position tween leaves the scale at 1, giving x,
      // and a scale tween leaves x at 0, giving scale minus 1. Scale 3 thus reads as 2.
      if (value >= 0) EXPECT_NEAR(node->LocalPosition().x + node->LocalScale().x - 1, value, 0.15) << component;
    }
  }
}

TEST_F(WidgetsTest, OfTwoSpringsOneStays) {
  // The "#2" gives the second component a key of its own, as equal keys in one JSON object would
  // not both survive.
  const Ref<Node> node = Build(R"({"NuvoUIGrideSpring": {}, "NuvoUIGrideSpring#2": {}})");
  RunFrames(2);
  EXPECT_EQ(node->GetAll<NuvoUIGrideSpring>().size(), 1u);
}

TEST_F(WidgetsTest, SparklesStayOnTheirVertexAndThenRemoveThemselves) {
  const Ref<SkinnedMeshRenderer> skin = Build(R"({"SkinnedMeshRenderer": {}})")->Get<SkinnedMeshRenderer>();
  // With a single vertex there is just one place where a sparkle can sit, so the expected position
  // is exact: (1, 2, 3) moved by 10 along x is (11, 2, 3).
  skin->mesh = std::make_shared<Mesh>(Mesh{.positions = {{1, 2, 3}}});
  const Ref<Node> effect = Instantiate("Effects/PutOnSparkle", &skin->GetNode());
  RunSeconds(0.2);
  skin->GetNode().SetPosition({10, 0, 0});
  RunFrames();
  const auto particles = effect->Get<ParticleSystem>()->Particles();
  ASSERT_FALSE(particles.empty());
  EXPECT_GT(particles[0].size, 0);
  EXPECT_EQ(effect->ToWorld(particles[0].position), Vec3(11, 2, 3));
  RunSeconds(2);
  // The reference turns false once its node is destroyed, so this shows that the effect has
  // removed itself.
  EXPECT_FALSE(effect);
}

TEST_F(WidgetsTest, ToolsReadTextsAndDrawByWeight) {
  // The round trip must be exact, also for a fraction and for 3e9, which is beyond the range of a
  // 32-bit int.
  EXPECT_EQ(NVTool::CreateVecotr3(NVTool::Vector3ToString({1, -0.1f, 3e9f})), Vec3(1, -0.1f, 3e9f));
  for (const char* bad : {"", "(", "(1, 2)", "(1, x, 3)"}) EXPECT_EQ(NVTool::CreateVecotr3(bad), Vec3(0)) << bad;
  EXPECT_EQ(NVTool::StringToColor("RGBA(0.2, 0.4, 0.6, 1.000)"), Color(0.2f, 0.4f, 0.6f, 1));
  EXPECT_EQ(NVTool::StringToColor("(1, 1)"), Color::White());

  // With no weight at all the draw still yields a valid index, the first.
  EXPECT_EQ(NVTool::RandomByWeight(std::vector{0, 0}), 0);
  int drawn[3] = {};
  for (int draw = 0; draw < 1000; ++draw) ++drawn[NVTool::RandomByWeight(std::vector{1, 0, 3})];
  EXPECT_EQ(drawn[1], 0);
  // Weight 3 out of a total of 4 gives 750 of 1000 draws on average, with a standard deviation of
  // about 14, so 50 leaves ample room.
  EXPECT_NEAR(drawn[2], 750, 50);
}

TEST_F(WidgetsTest, AStorePageIsOpenedOnlyAtAWebAddress) {
  // Neither address of this call may open, and in the next call only the first one does; the list
  // of opened addresses must therefore hold exactly one entry.
  NuvoPlatformSpecialSettings::ShowAppInStore("file:///etc/passwd", "mailto:a@example.com", "");
  NuvoPlatformSpecialSettings::ShowAppInStore("https://example.com/app", "mailto:a@example.com", "");
  EXPECT_THAT(Service<Application>().OpenedUrls(), testing::ElementsAre("https://example.com/app"));
}

TEST_F(WidgetsTest, TheDeviceLanguageIsReadFromItsCode) {
  using enum NuvoLanguage;
  // The whole code counts, not its beginning: "zh" alone and "zh_CN_#Hans" both fall back to
  // English, as does the unlisted "ru_RU".
  for (const auto& [code, language] : {std::pair{"zh_CN", ChineseSimplified},
                                       {"zh_CN_#Hans", English},
                                       {"zh", English},
                                       {"zh_TW", ChineseTraditional},
                                       {"zh_HK", ChineseTraditional},
                                       {"ja_JP", Japanese},
                                       {"ko_KR", Korean},
                                       {"ru_RU", English}}) {
    Service<Application>().languageCode = code;
    EXPECT_EQ(NuvoPlatformSpecialSettings::Language(), language) << code;
  }
}

}  // namespace
}  // namespace nuvo
