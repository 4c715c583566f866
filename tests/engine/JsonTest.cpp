/*
 * Checks how records become JSON text and come back, and how dates are read. Small records are
 * registered field by field through macros, then written, read strictly or read with salvaging,
 * and compared as text. Strict reading throws on a bad value, while salvaging gives up the one
 * field and logs a warning.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <limits>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace nuvo {
namespace {

// The values leave a gap, so writing a position in the list in place of the value would show.
enum class Mood { Calm = 1, Glad = 4 };
NUVO_ENUM(Mood, Calm, Glad)

struct Named {
  std::string id = "none";
};
NUVO_RECORD(Named, id)

struct Toy : Named {
  float size = 0.1f;
  Mood mood = Mood::Glad;
  std::vector<int> marks;
};
// The base's fields are written ahead of the record's own.
NUVO_DERIVED_RECORD(Toy, Named, size, mood, marks)

TEST(Json, WritesEveryFieldInOrderAndKeepsDefaultsOnReading) {
  EXPECT_EQ(ToJsonText(Toy()), R"({"id":"none","size":0.1,"mood":4,"marks":[]})");
  // A null leaves the default, an unknown key is passed over, 2.0 is accepted as a whole number,
  // and an enum is read by name though it is written as a number.
  EXPECT_EQ(ToJsonText(FromJsonText<Toy>(R"({"marks": [1, 2.0], "mood": "Calm", "id": null, "unknown": 1})")),
            R"({"id":"none","size":0.1,"mood":1,"marks":[1,2]})");
}

// Holds one field of each kind the writer handles, with extreme numbers and both empty and filled
// optionals and pointers. The map's first key has a quote in it, so keys need escaping as well.
struct Everything {
  bool on = true;
  int count = -7;
  int64_t big = std::numeric_limits<int64_t>::min();
  uint32_t positive = std::numeric_limits<uint32_t>::max();
  std::vector<float> floats;
  std::vector<double> doubles;
  std::vector<std::string> texts;
  Vec2 at{0.1f, -2};
  Vec3 turn{1e-7f, 3e20f, 0};
  Color tint{1, 0.5f, 0.25f, 0.3f};
  DateTime when = *ParseDateTime("2026-12-26T18:30:00");
  Mood mood = Mood::Calm;
  std::optional<int> none;
  std::optional<Toy> some = Toy{};
  std::shared_ptr<Named> owner = std::make_shared<Named>();
  std::shared_ptr<Named> nobody;
  std::map<std::string, Toy> shelf{{"b\"", Toy{}}, {"a", Toy{}}};
  std::vector<Toy> toys{Toy{}, Toy{}};
  Json raw = Json::parse(R"({"z":[1,{"y":null}],"a":"\u00e9"})");
};
NUVO_RECORD(Everything, on, count, big, positive, floats, doubles, texts, at, turn, tint, when, mood, none, some, owner,
            nobody, shelf, toys, raw)

TEST(Json, WritesTheTextOfItsTreeByteForByte) {
  Everything all;
  // JSON has no form for NaN or infinity, and both ways of writing must settle on the same text
  // for them.
  all.floats = {0.1f, -0.0f, 1e-30f, 3.4e38f, 16777216.0f, 1.5f, std::nanf(""), -INFINITY};
  all.doubles = {0.1, -0.0, 1e21, 1e-5, 123456789012345680.0, 5e-324, 1.0 / 3, NAN};
  all.texts = {"",
               "plain words",
               "quote \" and \\ slash",
               "tab\tnew\nline\x01\x1f\x7f",
               "h\xc3\xa9llo ✓",
               "broken \xff\xfe utf-8",
               std::string("nul\0inside", 11)};
  all.some->marks = {1, -2, 3};
  all.toys[1].size = 2.5e-3f;
  // The text written directly from the record must equal the text made through a Json tree.
  EXPECT_EQ(ToJsonText(all), JsonText(ToJson(all)));
  EXPECT_EQ(ToJsonText(Everything{}), JsonText(ToJson(Everything{})));
}

TEST(Json, RefusesWhatItCannotHold) {
  // 3000000000 is past the largest int, 2147483647, and 1e39 past the largest float, about 3.4e38.
  // The run of brackets checks that deep nesting ends in an exception and not in a stack overflow.
  const std::string cases[] = {"{",
                               "[]",
                               R"({"id": 1})",
                               R"({"marks": [3000000000]})",
                               R"({"marks": [1e99]})",
                               R"({"size": 1e39})",
                               R"({"mood": "Sad"})",
                               std::string(100000, '[')};
  for (const std::string& text : cases) EXPECT_THROW(FromJsonText<Toy>(text), JsonError) << text.substr(0, 40);
}

// Saved data: a value that cannot be read costs its field alone, with a warning, and a list that fails half way keeps
// what it had.
TEST(Json, SalvagingLeavesOnlyTheFieldThatCannotBeRead) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"id": "kept", "marks": [7, 3000000000], "size": 2.5})", R"({"id":"kept","size":2.5,"mood":4,"marks":[1]})"},
      {R"({"id": "kept", "size": 9.9e307, "marks": [7]})", R"({"id":"kept","size":0.1,"mood":4,"marks":[7]})"},
      {R"({"id": "kept", "mood": "Sad"})", R"({"id":"kept","size":0.1,"mood":4,"marks":[1]})"},
      {R"({"id": ["kept"], "mood": 1})", R"({"id":"none","size":0.1,"mood":1,"marks":[1]})"},
  };
  std::vector<std::string> warnings;
  const LogSink sink([&](LogLevel level, std::string_view message) {
    if (level == LogLevel::Warning) warnings.emplace_back(message);
  });
  for (const auto& [text, expected] : cases) {
    Toy toy;
    // Differs from the empty default, so the first case shows that a failed list goes back to {1}
    // and keeps neither 7 nor nothing.
    toy.marks = {1};
    ReadJson(ParseJson(text), toy, {.salvage = true});
    EXPECT_EQ(ToJsonText(toy), expected) << text;
  }
  ASSERT_EQ(warnings.size(), 4u);
  EXPECT_THAT(warnings[1], testing::StartsWith("Toy.size is left at its default: expected a smaller number"));
  // Salvaging works field by field; a root that is no object still throws.
  EXPECT_THROW(FromJson<Toy>(ParseJson("[]"), {.salvage = true}), JsonError);
}

TEST(Json, ReadsARectangleByItsLettersAndRefusesAnyOtherKey) {
  Rect window;
  // Keys left out stay zero. Unlike a record, a rectangle refuses a key it does not know.
  ReadJson(Json::parse(R"({"x": 5, "w": 0.25})"), window, {});
  EXPECT_EQ(window.Min(), Vec2(5, 0));
  EXPECT_EQ(window.Size(), Vec2(0.25f, 0));
  EXPECT_THROW(ReadJson(Json::parse(R"({"x": 5, "width": 0.25})"), window, {}), JsonError);
}

TEST(DateTime, ReadsTheKnownFormsBackToYearOne) {
  // In the second case 23:30:05.25 at an offset of -01:00 is 00:30:05 UTC on the next day, which
  // is March 1 after a leap day; the fraction is dropped. An empty expectation means the text is
  // refused.
  const std::pair<const char*, const char*> cases[] = {
      {"0001-01-01", "0001-01-01T00:00:00"},
      {"2024-02-29T23:30:05.25-01:00", "2024-03-01T00:30:05"},
      {"12/26/2026 18:30:00", "2026-12-26T18:30:00"},
      {"2023-02-29", ""},
      {"2024-01-01T25:00:00", ""},
      {"2024-01-01 soon", ""},
  };
  for (const auto& [text, expected] : cases) {
    const auto moment = ParseDateTime(text);
    EXPECT_EQ(moment ? FormatDateTime(*moment) : "", expected);
  }
}

}  // namespace
}  // namespace nuvo
