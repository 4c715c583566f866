/*
 * Bakes small item catalogues into a game database and checks its version and the faults reported.
 * Each test passes rows and a ledger of item ids to BakeItems, which writes both beside the schema
 * and runs the database step alone. The result lists the faults, and is empty when the database
 * was made.
 */
#include <gmock/gmock.h>

#include "data/database/Sqlite.h"
#include "engine/platform/Files.h"
#include "tools/bake/Baker.h"
#include "tools/bake/database/DatabaseStep.h"

namespace nuvo::bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DatabaseBakeTest : public testing::Test {
 protected:
  DatabaseBakeTest() {
    // Uses the project's real schema, found relative to the working directory, so the tests must
    // be run from the project's root.
    Outputs(folder_.Path()).Write("content/database/schema.sql", ReadFile("content/database/schema.sql"));
  }

  // By default the ledger holds hat as usable and cap as withdrawn. Both files are overwritten on
  // each call, so cases in a loop do not add up.
  std::vector<std::string> BakeItems(std::string_view rows, std::string_view ledger = "hat\ncap withdrawn\n") {
    Outputs(folder_.Path()).Write("content/database/item_config.jsonc", rows);
    Outputs(folder_.Path()).Write("content/database/item_ids.txt", ledger);
    return Bake(std::vector<Step>{{"database", AddDatabaseJobs}},
                {.project = folder_.Path(), .baked = baked_, .threads = 1});
  }

  int Version() const {
    Sqlite file(baked_ / "StreamingAssets/DB/game.db", Sqlite::Mode::ReadOnly);
    return std::stoi(file.QueryText("SELECT db_version_version FROM db_version"));
  }

  TemporaryFolder folder_;
  const fs::path baked_ = folder_.Path() / "baked";
};

TEST_F(DatabaseBakeTest, AChangedCatalogueHasAHigherVersion) {
  ASSERT_THAT(BakeItems(R"([{"id": "hat"}])"), IsEmpty());
  const int before = Version();
  // Needs its own ledger, because the default one withdraws cap and the bake would be refused.
  ASSERT_THAT(BakeItems(R"([{"id": "hat"}, {"id": "cap"}])", "hat\ncap\n"), IsEmpty());
  EXPECT_GT(Version(), before);
}

TEST_F(DatabaseBakeTest, ARowThatTheGameCouldNotUseIsNamed) {
  // Each catalogue has one fault: text for a number, a misspelt key, a repeated id, a category
  // without properties, an unknown colour type. ElementsAre also demands that it is reported just
  // once.
  for (const char* rows : {
           R"([{"id": "hat", "index": "first"}])",
           R"([{"id": "hat", "prise": 3}])",
           R"([{"id": "hat"}, {"id": "hat"}])",
           R"([{"id": "hat", "category": "Dressup_Top"}])",
           R"([{"id": "hat", "category": "Dressup_Top", "properties": [{"id": "{\"colorType\": \"Plaid\"}"}]}])",
       })
    EXPECT_THAT(BakeItems(rows), ElementsAre(HasSubstr("row \"hat\""))) << rows;
}

// Rows and ledger must agree both ways: an id in use has to be listed and not withdrawn, and a
// listed id has to be in use or withdrawn.
TEST_F(DatabaseBakeTest, AnItemIdNamesOneItemForEver) {
  const struct {
    const char *rows, *ledger, *fault;
  } cases[] = {
      {R"([{"id": "hat"}, {"id": "bow"}])", "hat\n", "add the new ids to item_ids.txt: bow"},
      {R"([{"id": "hat"}, {"id": "cap"}])", "hat\ncap withdrawn\n", "withdrawn and can never name an item again: cap"},
      {R"([{"id": "hat"}])", "# All of them\nhat\ncap\n",
       "keep their items or mark them withdrawn in item_ids.txt: cap"},
      {R"([{"id": "hat"}])", "hat\nhat\n", "\"hat\" should be an id not listed before"},
      {R"([{"id": "hat"}])", "hat gone\n", "\"hat gone\" should be an id"},
  };
  for (const auto& [rows, ledger, fault] : cases) EXPECT_THAT(BakeItems(rows, ledger), ElementsAre(HasSubstr(fault)));
  // Blank lines and extra spaces before the mark are accepted.
  EXPECT_THAT(BakeItems(R"([{"id": "hat"}])", "hat\n\ncap   withdrawn\n"), IsEmpty());
}

}  // namespace
}  // namespace nuvo::bake
