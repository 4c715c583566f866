/*
 * Pins down the edge cases of the value helpers: text, collections, colours, angles, ranges,
 * caches and the factory. Most tests call plain functions and need no engine. The cache and
 * factory tests run on the engine fixture, and the cache test steps a frame because eviction
 * depends on whether a value is new.
 */
#include <gmock/gmock.h>

#include "tests/support/EngineTest.h"
#include "util/Cache.h"
#include "util/CollectionExtensions.h"
#include "util/ColorUtils.h"
#include "util/Geometry.h"
#include "util/Range.h"
#include "util/ReflectiveFactory.h"
#include "util/SequenceFunctions.h"
#include "util/StringExtensions.h"
#include "util/Tuple.h"
#include "util/ValueText.h"
#include "util/WeakDelegateEvent.h"

namespace nuvo {
namespace {

using testing::ElementsAre;

TEST(TextTest, CutsBetweenCharactersAndShortensCounts) {
  using namespace StringExtensions;
  // Each of these letters takes two bytes in UTF-8, so the limit of 3 counts characters, not
  // bytes. Text of just that length is left whole.
  EXPECT_EQ(SSubstring("аня", 3), "аня");
  EXPECT_EQ(SSubstring("анна", 3), "анн... TRUNCATED");
  // A hyphen starts a new word but an apostrophe does not.
  EXPECT_EQ(ToTitle("nUVO's new-look"), "Nuvo's New-Look");
  // Only ASCII letters are lowered, so the accented capital stays.
  EXPECT_EQ(ToLower("ÉCOLE Nuvo"), "École nuvo");
  // The unit and the number of decimals are chosen before rounding. So 999999 is 999.999K, gets
  // one decimal and reads 1000.0K instead of moving up to M, while 9.999999M gets three and reads
  // 10.000M.
  const std::pair<int, const char*> counts[] = {{-5, "-5"},          {999, "999"},         {1000, "1.000K"},
                                                {999999, "1000.0K"}, {9999999, "10.000M"}, {2147483647, "2.147G"}};
  for (const auto& [count, text] : counts) EXPECT_EQ(KiloFormat(count), text);
}

TEST(TextTest, ReadsAWholeValueOrNothing) {
  // Blanks around the number and one sign are accepted. Trailing text, a gap inside, a second sign
  // or a value too large for an int gives nothing.
  const std::pair<const char*, std::optional<int>> whole[] = {
      {" 42\t", 42}, {"+7", 7}, {"-3", -3}, {"42px", {}}, {"4 2", {}}, {"", {}}, {"++1", {}}, {"99999999999", {}}};
  for (const auto& [text, number] : whole) EXPECT_EQ(ParseInt(text), number) << text;
  EXPECT_EQ(ParseFloat(" 1e3 "), 1000.f);
  EXPECT_EQ(ParseFloat("0.5f"), std::nullopt);
  const std::pair<const char*, std::optional<bool>> truths[] = {{" TRUE ", true}, {"False", false}, {"yes", {}},
                                                                {"1", {}},        {"truey", {}},    {"", {}}};
  for (const auto& [text, truth] : truths) EXPECT_EQ(ParseBool(text), truth) << text;
}

TEST(CollectionsTest, LogTextShowsWhatIsMissingAsNull) {
  using ICollectionExtensions::ArrayString;
  EXPECT_EQ(ArrayString(std::vector<int>{}), "[]");
  EXPECT_EQ(ArrayString(std::optional<std::vector<int>>()), "null");
  EXPECT_EQ(ArrayString(std::vector{std::make_shared<std::string>("a"), std::shared_ptr<std::string>()}), "[a,null]");
  EXPECT_EQ(Tuple::ToString(std::tuple(1, true, "x")), "(1, True, x)");
}

TEST(CollectionsTest, FoldsAndOrders) {
  using namespace EnumerableExtensions;
  using Pair = std::pair<int, char>;
  const std::vector<Pair> pairs{{2, 'a'}, {1, 'b'}, {2, 'c'}};
  // The maximum of nothing is the lowest int, and a sum past the highest wraps round instead of
  // failing.
  EXPECT_EQ(Max(std::vector<int>{}), INT32_MIN);
  EXPECT_EQ(Sum(std::vector{INT32_MAX, 1}), INT32_MIN);
  // 33 is 1 * 31 + 2, so the order of the items matters.
  EXPECT_EQ(CalculateHash(std::vector{1, 2}), 33);
  // Six items are hashed as three pairs, which are then joined from the left by the same rule, a *
  // 33 ^ b. A flat chain over the six would give another value.
  EXPECT_EQ(Tuple::Hash()(std::tuple(1, 2, 3, 4, 5, 6)), (((1u * 33 ^ 2) * 33 ^ (3 * 33 ^ 4)) * 33) ^ (5 * 33 ^ 6));
  // The first pair with a given key is kept, so (2, c) is dropped.
  EXPECT_THAT(SelectDistinct(pairs, &Pair::first), ElementsAre(pairs[0], pairs[1]));
  // Here the last pair with a key wins, so 2 gives c; the absent 7 gives the default.
  const auto letters = ToDefaultingDictionary(pairs, &Pair::first, &Pair::second, '?');
  EXPECT_EQ((std::string{letters.Get(2), letters.Get(7)}), "c?");
  const OrderedEnumerable<Pair> byNumber(pairs, [](const Pair& a, const Pair& b) { return a.first <=> b.first; });
  EXPECT_THAT(byNumber.ThenByDescending(&Pair::second).ToList(), ElementsAre(pairs[1], pairs[2], pairs[0]));
  // The mean is 5 and the squared distances add up to 32. Divided by all 8 values, not 7, that is
  // 4, whose root is 2.
  EXPECT_EQ(DoubleExtensions::StandardDeviation(std::vector<double>{2, 4, 4, 4, 5, 5, 7, 9}), 2);
}

TEST(CollectionsTest, OnlyTheCachedMapperStoresAndNoEventKeepsItsCallback) {
  int calls = 0;
  const auto count = [&](int) { return ++calls; };
  const DictionaryMapper<int, int> mapper(count);
  CachedMapper<int, int> cached(count);
  // All four calls share one counter, and a braced list is evaluated from left to right. The plain
  // mapper counts 1 and 2; the cached one counts 3 once and returns it again.
  EXPECT_THAT((std::array{mapper.Get(0), mapper.Get(0), cached.Get(0), cached.Get(0)}), ElementsAre(1, 2, 3, 3));

  WeakDelegateEvent<int> event;
  auto callback = std::make_shared<const std::function<void(int)>>(count);
  event.Add(callback);
  event.Invoke(0);
  // The event does not keep the callback alive, so the second Invoke reaches nobody and the total
  // is 3 + 1.
  callback.reset();
  event.Invoke(0);
  EXPECT_EQ(calls, 4);
}

TEST(ColorTest, HueSurvivesTheRoundTripAndRedIsZero) {
  // 330 also checks the wrap below red, where an answer of -30 would fail.
  for (const float hue : {0.f, 30.f, 60.f, 120.f, 200.f, 240.f, 330.f})
    EXPECT_NEAR(ColorUtils::ColorToHSV(ColorUtils::ColorFromHSV(hue, 1, 1)).hue, hue, 0.5f);
  EXPECT_EQ(ColorUtils::ToHex(ColorUtils::HexToColor("ff800080"), true), "FF800080");
  EXPECT_EQ(ColorUtils::ToHex(ColorUtils::RGB2GRAY(Color::Black())), "6B6B6B");
  EXPECT_THROW(ColorUtils::HexToColor("#ff8000"), std::invalid_argument);
}

TEST(NumbersTest, AnglesAndRangesStayInBounds) {
  // Whole turns are dropped and the sign is kept, so -725 gives -5, yet a full 360 is not reduced
  // to 0.
  const std::pair<float, float> angles[] = {{725, 5}, {360, 360}, {-360, -360}, {-725, -5}, {0, 0}, {INFINITY, 0}};
  for (const auto& [angle, clamped] : angles) EXPECT_EQ(GeomUtils::ClampDegrees(angle), clamped);
  // Floats of this size lie much further apart than 360, so subtracting one turn at a time would
  // never bring it down.
  EXPECT_LE(GeomUtils::ClampDegrees(1e30f), 360);

  // A current value outside the bounds is pulled to the nearer one.
  EXPECT_EQ(Range(2, 5, 0).Current(), 2);
  EXPECT_EQ(Range(5, 2).Current(), 2);
  Range range(-0.5f, 10);
  // Negating also swaps the ends, so the minimum stays below the maximum. The text drops the zero
  // before the point, and a bound of 0 prints as nothing.
  range.Negate();
  EXPECT_EQ(range.ToString(), "[Min - -10 , Max - .5]");
  EXPECT_EQ(Range(0, 1).ToString(), "[Min -  , Max - 1]");
}

using CacheTest = EngineTest;

TEST_F(CacheTest, EvictsTheLeastRequestedValueThatIsFreeAndNotNew) {
  std::string evicted;
  MapCache<char, char> cache([](char key) { return key; }, [&](char value) { evicted += value; }, 2);
  cache.Add('r');
  cache.Release('r');  // One too many, which must not cancel the hold that follows.
  cache.Get('r', true);
  // With r that makes three values for a limit of 2, but all were added in this frame, so none may
  // go yet.
  for (const char key : std::string("aaaaab")) cache.Get(key);
  EXPECT_EQ(evicted, "");
  RunFrames();
  // Now a and b are old. b goes first, with one request against five; r is held, and c, d and e
  // are new.
  for (const char key : {'c', 'd', 'e'}) cache.Add(key);
  EXPECT_EQ(evicted, "ba");
  // Once released, r is the only value that is both free and old, so the next Add evicts it.
  cache.ReleaseValue('r');
  cache.Add('f');
  EXPECT_EQ(evicted, "bar");
}

struct IToy {
  virtual ~IToy() = default;
  virtual int Size() const = 0;
};
// The size tells which constructor ran: 1 for the default one, otherwise the number passed.
struct Ball : IToy {
  int size = 1;
  Ball() = default;
  explicit Ball(int size) : size(size) {}
  int Size() const override { return size; }
};

using ReflectiveFactoryTest = EngineTest;

TEST_F(ReflectiveFactoryTest, ChoosesTheConstructorByItsParameters) {
  using Toys = ReflectiveFactory<IToy>;
  Toys::Register<Ball>();
  Toys::Register<Ball, int>();
  EXPECT_EQ(Toys::CreateProvider("", 5)->Size(), 5);
  EXPECT_EQ(Toys::FindProvider()->Size(), 1);
  // The argument's type must match exactly: 5.0 is a double and does not reach the int
  // constructor. That and an unknown name both give null, not an exception.
  EXPECT_FALSE(Toys::CreateProvider("", 5.0) || Toys::CreateProvider("Kite"));
}

}  // namespace
}  // namespace nuvo
