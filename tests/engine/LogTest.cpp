#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace nuvo {
namespace {

using testing::Each;
using testing::Not;

// The format is the game's own and keeps its look; what it takes from outside can start no line and steer no terminal.
TEST(Log, WritesEveryArgumentPrintableAndTheFormatAsItIs) {
  const std::string fromServer = "id\nerror: FAKE LINE\r\x1b[2J\x1b[31m\a";
  const std::pair<std::string, std::string> cases[] = {
      {Log::Format("table {} of {}:\n{}", fromServer, 7, 'x').str(),
       "table id\\nerror: FAKE LINE\\r\\x1b[2J\\x1b[31m\\x07 of 7:\nx"},
      {Log::Format("{}|{}|{}", std::string_view("a\tb"), "\x7f", std::string(1, '\0')).str(), "a\\tb|\\x7f|\\x00"},
      // A cut or a width applies to the text as it came, before it is made printable.
      {Log::Format("[{:.3}] [{:>4}]", "ab\ncd", "z").str(), "[ab\\n] [   z]"},
      // A text that the rule has made already is the game's own: its line breaks stay.
      {Log::Format("{}: {}", "tag", Log::Format("first\n{}", "second\nthird")).str(), "tag: first\nsecond\\nthird"},
      {Log::Format("{} {:.2f} {}", true, 1.5, '\a').str(), "true 1.50 \\x07"},
  };
  for (const auto& [written, expected] : cases) EXPECT_EQ(written, expected);

  std::vector<std::string> messages;
  const LogSink sink([&](LogLevel, std::string_view message) { messages.emplace_back(message); });
  Log::Warning("The server's table {} cannot be used", fromServer);
  Log::Info("{}", Log::StackTrace());
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "The server's table id\\nerror: FAKE LINE\\r\\x1b[2J\\x1b[31m\\x07 cannot be used");
  EXPECT_THAT(messages[1], testing::HasSubstr("\n"));  // The game's own stack keeps a frame a line.
}

// Beyond C0: C1 controls (an 8-bit CSI steers a terminal as ESC [ does), separators that begin a line, marks that turn
// a line around, and bytes that are no valid UTF-8; what is valid and printable stays as it came, whatever its script.
TEST(Log, WritesEveryUnprintableCharacterAndBrokenByteAsAnEscape) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"\x1b[2J \x7f", "\\x1b[2J \\x7f"},
      {"\xc2\x80 \xc2\x85 \xc2\x9b"
       "2J \xc2\x9f \xc2\xa0",
       "\\u0080 \\u0085 \\u009b2J \\u009f \xc2\xa0"},
      {"\xe2\x80\xa8 \xe2\x80\xa9", "\\u2028 \\u2029"},
      {"\xe2\x80\xaa \xe2\x80\xae \xe2\x81\xa6 \xe2\x81\xa9", "\\u202a \\u202e \\u2066 \\u2069"},
      {"\xe2\x80\x8e \xe2\x80\x8f \xd8\x9c", "\\u200e \\u200f \\u061c"},
      {"\xe2\x80\xa7 \xe2\x80\xaf \xe2\x81\xa5 \xe2\x81\xaa", "\xe2\x80\xa7 \xe2\x80\xaf \xe2\x81\xa5 \xe2\x81\xaa"},
      // Raw bytes of a garbage answer, a stray continuation and bytes that never begin a character.
      {"\x85\x9b"
       "2J \x80 \xff\xfe \xf8\x88\x80\x80\x80",
       "\\x85\\x9b2J \\x80 \\xff\\xfe \\xf8\\x88\\x80\\x80\\x80"},
      // Overlong forms, a surrogate, past U+10FFFF, and sequences cut short, mid-text and at the end.
      {"\xc0\xaf \xc1\xbf \xe0\x80\xaf \xf0\x80\x80\xaf", "\\xc0\\xaf \\xc1\\xbf \\xe0\\x80\\xaf \\xf0\\x80\\x80\\xaf"},
      {"\xed\xa0\x80 \xf4\x90\x80\x80 \xf5\x80\x80\x80", "\\xed\\xa0\\x80 \\xf4\\x90\\x80\\x80 \\xf5\\x80\\x80\\x80"},
      {"\xe6\x97x \xf0\x9f\x98 \xe2\x80", "\\xe6\\x97x \\xf0\\x9f\\x98 \\xe2\\x80"},
      // Japanese, Korean, Russian, Chinese, an emoji family joined by zero-width joiners, the last code point and the
      // last before the surrogates.
      {"ゆいの服 한복 Маша 小红 👩‍👩‍👧 \xf4\x8f\xbf\xbf \xed\x9f\xbf",
       "ゆいの服 한복 Маша 小红 👩‍👩‍👧 \xf4\x8f\xbf\xbf \xed\x9f\xbf"},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(Log::Format("{}", text).str(), expected) << text;
}

// However a JSON text writes a known secret, no piece of it reaches a line, and a cut comes only after the mask.
TEST(Log, MasksASecretInEveryFormAJsonTextGivesIt) {
  Log::HideSecret("se/cr\xc3\xa9t-\xf0\x9f\x98\x80-42");  // "se/cret-<emoji>-42" with an e acute
  const std::string forms[] = {
      "se/cr\xc3\xa9t-\xf0\x9f\x98\x80-42",
      R"(se\/cr\u00e9t-\ud83d\ude00-42)",
      R"(\u0073\u0065\u002f\u0063\u0072\u00E9\u0074\u002D\uD83D\uDE00\u002d\u0034\u0032)",
      R"(se\/cr)"
      "\xc3\xa9"
      R"(t-\uD83D\uDE00-4\u0032)",
  };
  for (const std::string& form : forms) {
    EXPECT_EQ(Log::WithoutSecrets("{\"echo\":\"" + form + "\"}"), "{\"echo\":\"***\"}") << form;
    EXPECT_EQ(Log::Format("<{:.6}>", "abc" + form).str(), "<abc***>") << form;
  }
  // What only looks like it stays.
  const std::string others[] = {R"(se\/cr\u00e9t-\ud83d-42)", R"(se\\/cr\u00e9t-\ud83d\ude00-42)", "se/cret-42"};
  for (const std::string& other : others) EXPECT_EQ(Log::WithoutSecrets(other), other);
}

}  // namespace
}  // namespace nuvo
