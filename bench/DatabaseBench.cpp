/*
 * Times saving the player's record and loading the item configuration, each against a database
 * file on disk. Every benchmark builds its own Installed, which sets up the database, binds it and
 * the models' signals into a context and stores a record of 40 items. RecordSave goes through the
 * inventory model, while BareSqliteUpdate writes the same pair of texts with plain SQLite, so the
 * gap between them is what the game's own layers cost. Load500Items rewrites the configuration
 * table first and times only the model's load.
 */
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "data/database/GameDB.h"
#include "data/items/InventoryStateModel.h"
#include "data/items/ItemConfigModel.h"
#include "engine/core/Json.h"
#include "engine/flow/Context.h"
#include "engine/platform/Folders.h"
#include "engine/scene/Engine.h"

namespace nuvo {
namespace {

/// A fresh installation of the baked database.
struct Installed {
  Installed() {
    db.InitDB();
    context.Bind<IGameDB>().ToValue(&db);
    context.Bind<SyncStatesSignal>().Singleton();
    context.Bind<SyncConfigsSignal>().Singleton();
    context.Bind<ItemConfigModel>().Singleton();
    // About the size of a well-played game's record.
    for (int i = 0; i < 40; ++i) record.items.push_back({fmt::format("item{}", i), 1, "Dressup_Dress"});
    db.UpdateState(InventoryStateData::GetStateName(), RecordText<InventoryStateData>::Write(record));
  }

  // The order of these members matters: db's initialiser reads live, and context, which is given a
  // pointer to db, is destroyed before it.
  Engine engine;
  const std::filesystem::path live = DataFolder() / "game.db";
  GameDB db{{.shipped = StreamingAssetsFolder() / "DB/game.db", .live = live}};
  Context context;
  InventoryStateData record;
};

void RecordSave(benchmark::State& state) {
  Installed game;
  const auto inventory = game.context.Make<InventoryStateModel>();
  // Flipping the lowest bit gives 1, 0, 1, 0, so each pass asks for another quantity than the pass
  // before.
  for (int quantity = 0; [[maybe_unused]] auto _ : state) inventory->SetQuantity("item0", quantity ^= 1);
}
// Real time, since CPU time would leave out the waiting for the disk.
BENCHMARK(RecordSave)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The yardstick for RecordSave: the same two texts in turn, through a statement prepared once.
void BareSqliteUpdate(benchmark::State& state) {
  Installed game;
  std::string texts[2];
  // The quantity is also the index of its text, which lets the timed loop pick a text with the
  // same flip as RecordSave.
  for (int quantity : {0, 1}) {
    game.record.items[0].quantity = quantity;
    texts[quantity] = RecordText<InventoryStateData>::Write(game.record);
  }
  sqlite3* file = nullptr;
  sqlite3_stmt* update = nullptr;
  sqlite3_open(game.live.c_str(), &file);
  sqlite3_prepare_v2(file, "UPDATE state SET state_data=? WHERE state_id='inventoryState'", -1, &update, nullptr);
  for (int quantity = 0; [[maybe_unused]] auto _ : state) {
    // SQLITE_STATIC makes SQLite keep the pointer without copying, so texts has to stay unchanged
    // until the statement is finalized.
    sqlite3_bind_text(update, 1, texts[quantity ^= 1].c_str(), -1, SQLITE_STATIC);
    if (sqlite3_step(update) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(file));
    // Without the reset, the next bind would be refused, because the statement has already been
    // stepped.
    sqlite3_reset(update);
  }
  sqlite3_finalize(update);
  sqlite3_close(file);
}
BENCHMARK(BareSqliteUpdate)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The real wardrobe's rows, repeated or cut to make 500.
void Load500Items(benchmark::State& state) {
  Installed game;
  const std::vector<ItemConfigData> wardrobe = game.db.LoadConfig<ItemConfigData>();
  Sqlite(game.live, Sqlite::Mode::ReadWrite).Execute("DELETE FROM item_config");
  // The rows were read before the table was emptied, so they can be written back under the ids 0
  // to 499. With 200 rows, id 450 would get row 50.
  for (size_t i = 0; i < 500; ++i)
    game.db.SaveConfig("item_config", std::to_string(i),
                       RecordText<ItemConfigData>::Write(wardrobe.at(i % wardrobe.size())));
  auto& items = game.context.Get<ItemConfigModel>();
  for ([[maybe_unused]] auto _ : state) items.Load();
}
BENCHMARK(Load500Items)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvo
