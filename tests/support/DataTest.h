#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

#include "data/ModelRows.h"
#include "data/database/GameDB.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "tests/support/KernelTest.h"

namespace nuvo {

/// A game.db as the bake makes it, but with empty catalogues.
inline void WriteEmptyDatabase(const std::filesystem::path& file) {
  Sqlite blank(":memory:", Sqlite::Mode::Create);
  blank.ExecuteScript(ReadFile("content/database/schema.sql").value());
  Sqlite(file, Sqlite::Mode::Create).CopyFrom(blank);
}

/// A kernel test with a real database file and the data layer's rows. Models load when they are first asked for, so a
/// test adds its catalogue rows before that.
class DataTest : public KernelTest {
 protected:
  explicit DataTest(std::string_view application = "{}", std::vector<std::filesystem::path> extraContent = {})
      : KernelTest(application, std::move(extraContent)) {
    WriteEmptyDatabase(shippedFile);
    db->InitDB();
    mainContext.Bind<IGameDB>().ToValue(db).Shared();
    BindModelRows(mainContext);
  }

  /// `rows` is a JSON list of records.
  void AddConfigs(std::string_view table, std::string_view rows) {
    for (const Json& row : ParseJson(rows)) db->SaveConfig(table, row.value("id", ""), JsonText(row));
  }

  /// What a restart would find.
  std::string StoredState(std::string_view id) const {
    return Sqlite(liveFile, Sqlite::Mode::ReadWrite).QueryText("SELECT state_data FROM state WHERE state_id=?", {id});
  }

  template <class T>
  T& Get() {
    return mainContext.Get<T>();
  }

  const std::filesystem::path shippedFile = CacheFolder() / "shipped.db", liveFile = DataFolder() / "DB/game.db";
  const std::shared_ptr<GameDB> db = std::make_shared<GameDB>(GameDBOptions{shippedFile, liveFile});
};

}  // namespace nuvo
