/*
 * Decides at start-up whether the live database can stay or must be rebuilt from the shipped one.
 * InstallDatabase first clears up after an interrupted run, then has Inspect judge the live file
 * and read its state rows. If a rebuild is due, BuildDraft joins those rows with the shipped
 * content in a draft, and PutInPlace swaps the draft in. Up to that swap the live file's content
 * is not replaced, so a failure while building costs only the draft.
 */
#include "data/database/Installation.h"

#include <system_error>

#include "data/database/Sqlite.h"
#include "data/database/StateRawData.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;

/// What a live file holds that must be kept.
struct Findings {
  // Damaged leads to a rebuild from what can be salvaged. Unavailable, as when another program
  // holds the file, means hands off, since its rows may be intact.
  enum class Health { Missing, Sound, Damaged, Unavailable };

  Health health = Health::Missing;
  // Complete for a Sound file, possibly partial for a Damaged one, and empty otherwise.
  std::vector<StateRawData> states;
};
using Health = Findings::Health;

/// A file that cannot even be looked for counts as there, so that nothing is put in its place.
bool Exists(const fs::path& file) {
  // With an error code, status() does not throw: a refused look-up gives a type other than
  // not_found, and so counts as there.
  std::error_code error;
  return fs::status(file, error).type() != fs::file_type::not_found;
}

fs::path JournalOf(const fs::path& file) { return file.string() + "-journal"; }

void RequireSound(Sqlite& file) {
  // The check answers "ok" or describes a problem; 1 lets it stop at the first.
  const std::string verdict = file.QueryText("PRAGMA quick_check(1)");
  if (verdict != "ok") throw std::runtime_error(verdict);
}

std::vector<StateRawData> Salvage(const fs::path& damaged) {
  // Declared outside the try, so the rows read before an error are still returned.
  std::vector<StateRawData> states;
  try {
    Sqlite file(damaged, Sqlite::Mode::ReadOnly);
    file.Execute("PRAGMA writable_schema=ON");  // Or SQLite refuses a file that is shorter than its header says.
    StateRawData::ReadAll(file, states);
  } catch (const SqliteError& error) {
    Log::Info("GameDB Salvage ended: {}", error.what());
  }
  return states;
}

Findings Inspect(const fs::path& live) {
  if (!Exists(live)) return {};
  try {
    // Opened for writing, so that SQLite can finish undoing a write that a kill cut short.
    Sqlite file(live, Sqlite::Mode::ReadWrite);
    RequireSound(file);
    Findings findings{Health::Sound};
    // An error here counts as well: a file that passes the check but has no `state` table gives
    // SQLITE_ERROR and ends up Damaged.
    StateRawData::ReadAll(file, findings.states);
    return findings;
  } catch (const std::runtime_error& error) {
    const auto* fromSqlite = dynamic_cast<const SqliteError*>(&error);
    // An exception that is not a SqliteError comes from RequireSound, whose verdict is about the
    // content. SQLITE_BUSY, by contrast, is no damage and gives Unavailable.
    const bool damaged = !fromSqlite || fromSqlite->IsDamage();
    Log::Error("GameDB {} {}: {}", live.string(), damaged ? "is damaged" : "cannot be read", error.what());
    return damaged ? Findings{Health::Damaged, Salvage(live)} : Findings{Health::Unavailable};
  }
}

void BuildDraft(const fs::path& shipped, const fs::path& draft, const std::vector<StateRawData>& states) {
  Sqlite source(shipped, Sqlite::Mode::ReadOnly);
  Sqlite file(draft, Sqlite::Mode::Create);
  // Brings in all shipped tables, including the default state rows. Only `state` is then changed.
  file.CopyFrom(source);
  Log::Info("GameDB DB temp copy");
  constexpr std::string_view kDeleteRow = "DELETE FROM state WHERE state_id=?",
                             kInsertRow = "INSERT INTO state (state_id, state_data, state_sync) VALUES (?, ?, ?)";
  file.Execute("BEGIN");
  for (const StateRawData& state : states) {
    // Removes the shipped default for this id, so the player's row replaces it. Defaults for ids
    // that the player lacks remain, which is how a new version adds state rows.
    file.Execute(kDeleteRow, {state.ID});
    file.Execute(kInsertRow, {state.ID, state.RawData, int(state.Sync)});
  }
  for (const std::string_view statement : {kDeleteRow, kInsertRow}) Log::Info("GameDB - {}", statement);
  file.Execute("COMMIT");  // Which flushes the file.
  RequireSound(file);
}

void PutInPlace(const fs::path& draft, const fs::path& live, const Findings& findings, bool forceReset) {
  if (findings.health == Health::Damaged) {
    // The damaged file is moved away rather than overwritten, and this happens only once the draft
    // is complete. If it cannot be moved, the exception leaves it where it is.
    const auto kept = SetAside(live);
    if (!kept) throw std::runtime_error("the damaged file cannot be set aside");
    Log::Warning("GameDB Kept the damaged file as {}; {} state rows were readable", kept->string(),
                 findings.states.size());
  }
  if (findings.health != Health::Missing)
    Log::Info("GameDB - Local DB copy exists - overriding");
  else if (forceReset)
    Log::Info("GameDB - Local DB copy doesnt exist - copying over.");
  else
    Log::Info("GameDB No local DB copy over the source db");
  fs::remove(JournalOf(live));  // SQLite would play the old file's journal into the new one.
  fs::rename(draft, live);
  SyncFolderOf(live);
}

/// Before a migration, what an interrupted one left; after a failed one, its own draft.
void RemoveDraft(const fs::path& draft, std::string_view line) {
  std::error_code ignored;
  if (fs::remove(draft, ignored)) Log::Info("GameDB - {}", line);
  // A leftover journal would otherwise be applied to the next draft, which has the same name.
  fs::remove(JournalOf(draft), ignored);
}

/// A run that ended just after it set a damaged file aside has left the salvaged rows in a finished draft.
void AdoptOrphanedDraft(const fs::path& draft, const fs::path& live) {
  // An existing live file takes precedence. A version above 0 shows that the draft can be opened
  // and has content.
  if (Exists(live) || !Exists(draft) || CheckDBVersion(draft) <= 0) return;
  std::error_code ignored;
  fs::remove(JournalOf(live), ignored);
  fs::rename(draft, live, ignored);
}

bool IsOutdated(const fs::path& shipped, const fs::path& live) {
  const int shippedVersion = CheckDBVersion(shipped), liveVersion = CheckDBVersion(live);
  Log::Info("GameDB Found streaming asset: {} version={}", shipped.string(), shippedVersion);
  Log::Info("GameDB Found db: {} vesion ={}", live.string(), liveVersion);
  // Live 3 and shipped 5 is outdated; 5 and 5, or 6 and 5, is not. Live 0 always is, since its
  // version is absent or unreadable. An unreadable shipped file counts as 0 and so never displaces
  // a live 3.
  return liveVersion == 0 || (liveVersion > 0 && liveVersion < shippedVersion);
}

}  // namespace

void StateRawData::ReadAll(Sqlite& file, std::vector<StateRawData>& rows) {
  file.Query("SELECT state_id, state_data, state_sync FROM state", {}, [&](const Sqlite::Row& stored) {
    // The texts are copied because a row's views end with this call. The id becomes both ID and
    // OriginalId.
    StateRawData& row = rows.emplace_back(std::string(stored.Text(0)));
    row.RawData = stored.Text(1);
    row.Sync = SyncStatus(stored.Int(2));
  });
}

int CheckDBVersion(const fs::path& file) {
  int version = 0;
  try {
    // Opening read-only never creates a file, so asking about a missing one leaves no empty
    // database behind.
    Sqlite(file, Sqlite::Mode::ReadOnly).Query("SELECT db_version_version FROM db_version LIMIT 1", {}, [&](auto& row) {
      version = row.Int(0);
    });
  } catch (const SqliteError& error) {
    Log::Info("GameDB CheckDBVersion - no db, assuming version 0.\n{}", error.what());
  }
  return version;
}

bool InstallDatabase(const fs::path& shipped, const fs::path& live, bool forceReset) {
  // In the live file's own folder, so that the final rename stays within one file system.
  const fs::path draft = live.parent_path() / "tempDBCopy.db";
  // Must come before RemoveDraft, which would delete the draft that may hold the only salvaged
  // rows.
  AdoptOrphanedDraft(draft, live);
  RemoveDraft(draft, "temp DB copy found - deleting");
  const Findings findings = Inspect(live);
  if (findings.health == Health::Unavailable) return false;
  if (findings.health == Health::Missing) Log::Info("GameDB Not found db:{}", live.string());
  if (!Exists(shipped)) {
    Log::Warning("GameDB Not found streaing asset:{}", shipped.string());
    if (findings.health == Health::Missing) throw std::runtime_error("GameDB.DownloadDefaultDB() - not supported.");
  }
  if (forceReset) Log::Info("GameDB Forcing database reset by local config setting");
  if (findings.health == Health::Sound) {
    // A Sound file is rebuilt only for a newer version or on request. A Damaged or Missing one
    // skips this test and always is.
    if (!IsOutdated(shipped, live) && !forceReset) return true;
    Log::Info("GameDB Found newer version of database in assest, storing current state and updating new configs");
  }

  try {
    fs::create_directories(live.parent_path());
    BuildDraft(shipped, draft, findings.states);
    PutInPlace(draft, live, findings, forceReset);
  } catch (const std::runtime_error& error) {
    Log::Error("GameDB - init failed:{}", error.what());
    RemoveDraft(draft, "Deleting temp DB Copy");
    // A Sound old file can still be played with its old content; after damage or absence there is
    // nothing to open.
    return findings.health == Health::Sound;
  }

  Log::Info("GameDB - DB UPDATE DONE to Version {}", CheckDBVersion(live));
  return true;
}

}  // namespace nuvo
