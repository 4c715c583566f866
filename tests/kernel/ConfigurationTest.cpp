/*
 * Checks how copies of a JSON configuration document are merged and how data elements parse,
 * convert and print. The configuration test writes real files through its fixture, while the
 * element tests build their values in memory. Texts are compared whole, so key order, spacing and
 * number format are pinned too.
 */
#include "kernel/config/Configuration.h"
#include "kernel/config/ObservableData.h"
#include "tests/kernel/OwnContentTest.h"

namespace nuvo {
namespace {

using ConfigurationTest = OwnContentTest;

TEST_F(ConfigurationTest, TheMostSpecificCopyWinsKeyByKey) {
  EXPECT_TRUE(GetConfiguration("connection").IsNull());
  // Merging stops at the top-level keys: retry comes whole from LocalFramework, so its times entry
  // is gone, while syncType survives because no later copy names it. The malformed Android copy is
  // skipped with a single error, even after the second lookup.
  Write("Framework/Config/connection.json", R"({"server": "C", "syncType": "Off", "retry": {"times": 3}})");
  Write("Android/Framework/Config/connection.json", "{ not JSON");
  Write("LocalFramework/Config/connection.json", R"({"server": "B", "retry": {"pause": 1}})");
  Write("Config/connection.json", R"({"server": "A"})");
  const DataElement& document = GetConfiguration("connection");
  EXPECT_EQ(document.ToString(), R"({"server": "A", "retry": {"pause": 1}, "syncType": "Off"})");
  EXPECT_EQ(&GetConfiguration("connection"), &document);
  EXPECT_EQ(TakeErrors("Config/connection is not valid JSON"), 1);
}

TEST(DataElementTest, AParentsTextFollowsItsChildren) {
  const DataPtr root = DataElement::Parse("{'a':{}}");
  (*root)["a"].Set("b", DataElement::Parse("[]"));
  EXPECT_EQ(root->ToString(), R"({"a": {"b": []}})");
}

TEST(DataElementTest, KeepsItsInputUntilItChanges) {
  const std::string input =
      "{ // it's lenient\n 'a': 'say \"hi\"\t\\'', /* \" */ \"b\": [1, null, 0.1, 1e20], 'c': null }";
  const DataPtr root = DataElement::Parse(input);
  EXPECT_EQ(root->ToString(), input);
  root->Set("d", ToDataPrimitive(std::nan("")));
  // The null inside the array is dropped while the null member c stays, and NaN, which JSON cannot
  // express, becomes a string.
  const std::string canonical = "{\"a\": \"say \\\"hi\\\"\t'\", \"b\": [1, 0.1, 1E+20], \"c\": null, \"d\": \"NaN\"}";
  EXPECT_EQ(root->ToString(), canonical);
  EXPECT_EQ((*DataElement::Parse(canonical))["a"].ToString(), "say \"hi\"\t'");
  for (const char* bad : {"", "null", "{'a': 'open", "[1,", "/* open", "{} {}"})
    EXPECT_THROW(DataElement::Parse(bad), JsonError) << bad;
}

TEST(DataElementTest, ConvertsValuesAndReadsWhatIsMissingAsNull) {
  const DataPtr root = DataElement::Parse(
      R"({"up": 5.5, "even": 6.5, "text": " 12", "yes": "TRUE", "huge": 3000000000, "word": "x", "none": null})");
  const DataElement& values = *root;
  // Halves round to the even neighbour, so 5.5 and 6.5 both give 6.
  EXPECT_EQ(values["up"].ToInt(), 6);
  EXPECT_EQ(values["even"].ToInt(), 6);
  EXPECT_EQ(values["text"].ToInt(), 12);
  EXPECT_TRUE(values["yes"].ToBool());
  EXPECT_FALSE(values["none"].ToBool());
  EXPECT_THROW(values["huge"].ToInt(), DataCastError);
  EXPECT_THROW(values["word"].ToFloat(), DataCastError);

  // Indexing can go on through absent elements. ToBool tells the two kinds of nothing apart: a
  // stated null reads as false, a missing element throws.
  const DataElement& missing = values["a"]["b"][3];
  EXPECT_EQ(missing.ToString(), "");
  EXPECT_EQ(missing.ToInt(), 0);
  EXPECT_THROW(missing.ToBool(), DataCastError);
}

TEST(DataElementTest, AnObservableArrayPassesOldItemsBeforeNewOnes) {
  ObservableDataArray array;
  size_t added = 0;
  array.collectionChanged.Listen(nullptr,
                                 [&](DataElement*, CollectionAction, auto, auto fresh) { added = fresh.size(); });
  // The new items are the first list here but reach the handler as its last argument.
  array.InvokeHandlers(CollectionAction::Add, {ToDataPrimitive(true)}, {});
  EXPECT_EQ(added, 1u);
}

TEST(DataValuesTest, ValuesThatJsonLacksAreWrittenAsTextAndKeepTheirType) {
  using namespace std::chrono_literals;
  // The 26 hours split into one day and two hours, hence -1.02:00:00.
  const DataArray values({ToDataPrimitive('x'), ToDataPrimitive(TimeSpan(-26h - 500ms)), ToDataPrimitive(Guid{{0xab}}),
                          ToDataPrimitive(DateTimeOffset{.offset = -90min})});
  EXPECT_EQ(values.ToString(), R"(["x", "-1.02:00:00.500000", "ab000000-0000-0000-0000-000000000000", )"
                               R"("0001-01-01T00:00:00-01:30"])");
  EXPECT_THROW(DataPrimitve(std::string("02:00:00")).As<TimeSpan>(), DataCastError);
}

}  // namespace
}  // namespace nuvo
