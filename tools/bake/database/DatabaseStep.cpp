/*
 * Builds the game's database in a single job that depends on the schema, the item ledger, the
 * content tables and the catalogue rows baked earlier. The database is filled and checked in
 * memory and reaches the disk only as the last action.
 */
#include "tools/bake/database/DatabaseStep.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

#include "data/database/Sqlite.h"
#include "tools/bake/database/ItemLedger.h"
#include "tools/bake/database/RowChecks.h"

namespace nuvo::bake {
namespace {

constexpr const char* kDatabase = "StreamingAssets/DB/game.db";

/// An installed game takes a new catalogue only if its version is higher. So that nobody has to remember to raise it,
/// and two people's changes cannot collide, it is the moment of baking. That happens only when a source changed.
int NextVersion(const fs::path& previous) {
  using namespace std::chrono;
  // Seconds since the start of 2020, which fit an int until 2088.
  int version = int(floor<seconds>(system_clock::now() - sys_days(year(2020) / 1 / 1)).count());
  try {
    Sqlite(previous, Sqlite::Mode::ReadOnly).Query("SELECT db_version_version FROM db_version", {}, [&](auto& row) {
      // Rises even if the clock was set back or the last bake was in the same second.
      version = std::max(version, row.Int(0) + 1);
    });
  } catch (const SqliteError&) {  // The first bake.
  }
  return std::max(version, 1);
}

// The table must have two columns, the id and the whole row as JSON. Its name is put into the SQL
// text because a placeholder can stand only for a value.
void InsertRows(Sqlite& database, const std::string& table, const fs::path& source) {
  // Follows the progress, so that an error names the row being inserted, or just the file if its
  // JSON cannot be read.
  std::string place = source.filename();
  try {
    for (const Json& row : FromJsonText<std::vector<Json>>(ReadFile(source))) {
      const std::string id = row.value("id", "");
      place = fmt::format("{}, row \"{}\"", source.filename().string(), id);
      if (id.empty()) throw JsonError("a row needs an id");
      database.Execute(fmt::format("INSERT INTO {} VALUES (?, ?)", table), {id, JsonText(CheckedRow(table, row))});
    }
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", place, error.what()));
  }
}

}  // namespace

void AddDatabaseJobs(Plan& plan) {
  const fs::path schema = plan.content / "database/schema.sql", ledger = plan.content / "database/item_ids.txt";
  const std::vector<fs::path> tables = plan.Files("database", ".jsonc");
  // A plan rooted in the baked folder lists the outputs of earlier steps in the same sorted way.
  const std::vector<fs::path> items = Plan{.content = plan.baked}.Files("Catalogue", ".json");
  std::vector<fs::path> sources{schema, ledger};
  sources.insert(sources.end(), tables.begin(), tables.end());
  sources.insert(sources.end(), items.begin(), items.end());

  plan.Add({.name = "content/database", .sources = sources, .run = [=, baked = plan.baked](Outputs& outputs) {
              Sqlite database(":memory:", Sqlite::Mode::Create);
              database.ExecuteScript(ReadFile(schema));
              // A file's stem names its table, while all catalogue files go into item_config,
              // beside any rows written by hand.
              for (const fs::path& file : tables) InsertRows(database, file.stem(), file);
              for (const fs::path& file : items) InsertRows(database, "item_config", file);
              std::vector<std::string> itemIds;
              database.Query("SELECT item_config_id FROM item_config", {},
                             [&](const Sqlite::Row& row) { itemIds.emplace_back(row.Text(0)); });
              CheckItemLedger(ledger, itemIds);
              // Must come before Claim, which deletes the previous database that NextVersion
              // reads.
              database.Execute("UPDATE db_version SET db_version_version=?", {NextVersion(baked / kDatabase)});
              Sqlite(outputs.Claim(kDatabase), Sqlite::Mode::Create).CopyFrom(database);
            }});
}

}  // namespace nuvo::bake
