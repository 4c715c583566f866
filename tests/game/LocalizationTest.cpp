/*
 * Checks how text tables are parsed, how the language is chosen and kept, and how labels and
 * content checks use the result. Texts come either straight from a string given to Set or from a
 * file that Override places ahead of the default resources. Lookups fall back to the key itself,
 * so a missing text shows up as its key.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Label.h"
#include "game/texts/GameLanguage.h"
#include "game/texts/GameLocalization.h"
#include "game/texts/TextCheck.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using namespace testing;

class LocalizationTest : public EngineTest {
 protected:
  // The temporary folder is listed first, so the written file hides the default one of the same
  // name while all other resources are still found.
  void Override(const std::string& file, std::string_view bytes) {
    WriteFileAtomically(overrides_.Path() / file, bytes);
    Resources::SetFolders({overrides_.Path(), Resources::DefaultFolder()});
  }

 private:
  TemporaryFolder overrides_;
};

TEST_F(LocalizationTest, ReadsKeysAndValuesAndPrefersThePhoneVariant) {
  // Covers a byte order mark, both line endings, spaces around keys, and a repeated key, where the
  // last wins. A line splits at its first "=", so A becomes "B=C".
  GameLocalization::Set("test",
                        "\xEF\xBB\xBFTitle=Hello\r\nTitle Mobile=Hi\n\n\tGreeting = Hello\\nWorld \nA=old\nA=B=C\n"
                        "Empty=\n=orphan\n//Comment=1\nno equals\nSum={1} and {0}\nBad={7}");
  const std::pair<const char*, const char*> cases[] = {
      {"Title", "Hi"}, {"Greeting", "Hello\nWorld"}, {"A", "B=C"}, {"Empty", "Empty"}, {"//Comment", "//Comment"}};
  for (const auto& [key, text] : cases) EXPECT_EQ(GameLocalization::Get(key), text);
  EXPECT_FALSE(GameLocalization::Exists("Empty"));
  EXPECT_EQ(GameLocalization::Format("Sum", 1, "two"), "two and 1");
  EXPECT_EQ(GameLocalization::Format("Bad", 1), "{7}");
  EXPECT_EQ(TakeErrors(), 1);
}

TEST_F(LocalizationTest, TheTableFormFollowsThePreferredColumn) {
  // The quoted field holds a line break of two characters, and each becomes its own "\n". A row
  // without a Russian column gives its key, not the English text. An unclosed quote runs to the
  // end of the file.
  Override("GameLocalization.txt",
           "id,English,Russian\r\nquote,\"a, \"\"b\"\"\",\"one\r\ntwo\"\r\nshort,only\r\n,x,y\r\nopen,\"never closed");
  EXPECT_EQ(GameLocalization::Get("quote"), "a, \"b\"");
  EXPECT_EQ(GameLocalization::Get("open"), "never closed");
  EXPECT_THAT(GameLocalization::KnownLanguages(), ElementsAre("English", "Russian"));

  GameLocalization::SetLanguage("Russian");
  EXPECT_EQ(GameLocalization::Get("quote"), "one\n\ntwo");
  EXPECT_EQ(GameLocalization::Get("short"), "short");
  EXPECT_EQ(Service<Preferences>().GetString("Language"), "Russian");
}

TEST_F(LocalizationTest, ALabelFollowsTheLanguageWhenItIsEnabledAgain) {
  GameLocalization::SetLanguage(LanguageResource(LanguageOfCode("zh")));
  const Ref<Node> node = Build(R"({"Label": {"text": "txt_prompt_button_no"}, "GameUILocalizeView": {}})");
  RunFrames();
  EXPECT_EQ(node->Get<Label>()->text, "No");

  GameLocalization::SetLanguage(LanguageResource(LanguageOfCode("ru_RU")));
  // A new language alone does not prompt a check here; enabling the node again does, and the text
  // is right without another frame.
  node->SetActive(false);
  node->SetActive(true);
  EXPECT_EQ(node->Get<Label>()->text, "Нет");
}

TEST_F(LocalizationTest, TheContentCheckNamesMissingAndUnknownKeys) {
  // The argument is read before Override changes the folders, so the default Korean file gains one
  // key that five other languages lack.
  Override("language_ko.txt", *Resources::Read("language_ko", {".txt"}) + "txt_new = 새\n");
  EXPECT_THAT(TextCheck::MissingTexts(), AllOf(SizeIs(5), Contains("language_ru has no text \"txt_new\"")));

  Template("popup", ParseJson(R"({"Label": {}, "GameUILocalizeView": {"key": "txt_typo"}})")).Check();
  EXPECT_EQ(TakeErrors("txt_typo"), 1);
}

}  // namespace
}  // namespace nuvo
