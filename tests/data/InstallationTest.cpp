/*
 * Starts GameDB on a shipped database and a live one and checks what the live file holds
 * afterwards. A test first arranges the two files, then calls InitDB on a GameDB from Opened, then
 * reads the result back with Ask over a separate connection. Further tests repeat this with
 * failing writes, damaged files and a child process killed while saving.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "data/database/Installation.h"
#include "engine/core/Random.h"
#include "tests/data/FailingDisk.h"
#include "tests/support/DataTest.h"
#include "tests/support/FailingFolderSync.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;

class InstallationTest : public EngineTest {
 protected:
  InstallationTest() { WriteEmptyDatabase(shipped); }

  GameDB Opened(bool forceReset = false) const {
    return GameDB({.shipped = shipped, .live = live, .forceReset = forceReset});
  }

  // Leaves one acknowledged save in the live file and lets go of the database. The ASSERT ends
  // only this helper, not the test that called it.
  void Play(std::string_view progress) const {
    GameDB db = Opened();
    db.InitDB();
    ASSERT_TRUE(db.UpdateState("GameRecordState", progress));
  }

  static std::string Ask(const fs::path& file, std::string_view statement) {
    return Sqlite(file, Sqlite::Mode::ReadWrite).QueryText(statement);
  }
  std::string Progress() const { return Ask(live, "SELECT state_data FROM state WHERE state_id='GameRecordState'"); }
  // Counts all rows, so it holds only while the hat is the sole entry of item_config.
  bool HasNewHat() const { return Ask(live, "SELECT count(*) FROM item_config") == "1"; }

  static void SetVersion(const fs::path& file, int version) {
    Ask(file, fmt::format("UPDATE db_version SET db_version_version={}", version));
  }
  void ShipNewHat() const {
    SetVersion(shipped, 4);
    Ask(shipped, "INSERT INTO item_config VALUES ('hat', '{}')");
  }

  /// Long enough to span several pages, so that half a save would show.
  static std::string NumberedSave(int number) {
    // Save 27 is "27 " followed by 9000 times 'b'. The number in front lets a reader rebuild the
    // entire text and compare it.
    return fmt::format("{} {}", number, std::string(9000, char('a' + number % 26)));
  }

  /// In a child process: starts, migrates every third time, saves, and reports each save's number.
  [[noreturn]] void SaveUntilKilled(int number, int reports) const {
    for (;; ++number) {
      GameDB db = Opened(number % 3 == 0);
      // The report must follow UpdateState: sent earlier, it would acknowledge a save that a kill
      // could still undo. A failure leaves by _exit, which the parent tells from a kill by the
      // wait status.
      if (!Guarded("", [&] { db.InitDB(); }) || !db.UpdateState("GameRecordState", NumberedSave(number))) _exit(1);
      if (write(reports, &number, sizeof number) < 0) _exit(1);
    }
  }

  // The apostrophe and the space in the folder name would break a statement that took the path
  // unquoted.
  const fs::path shipped = CacheFolder() / "shipped.db", live = DataFolder() / "Amy's saves/game.db";
};

TEST_F(InstallationTest, TakesTheShippedCatalogueOnlyWhenItIsNewerOrForced) {
  Play("mine");
  ShipNewHat();
  const struct {
    int liveVersion;
    bool forceReset, migrates;
  } cases[] = {{0, false, true},  {3, false, true},   {4, false, false},
               {5, false, false}, {-1, false, false}, {4, true, true}};
  for (const auto& [liveVersion, forceReset, migrates] : cases) {
    SCOPED_TRACE(liveVersion);
    // Empties the catalogue, so that a hat found afterwards came from this round's start.
    Ask(live, "DELETE FROM item_config");
    SetVersion(live, liveVersion);
    Opened(forceReset).InitDB();
    EXPECT_EQ(HasNewHat(), migrates);
    EXPECT_EQ(Progress(), "mine");
  }
}

TEST_F(InstallationTest, MigrationCarriesTheStateRowsAndNothingElse) {
  Play("mine");
  // 'retired' exists only in the live file and 'added' only in the shipped one; both must be in
  // the result.
  Ask(live, "INSERT INTO state VALUES ('retired', 'old', 0)");
  Ask(live, "INSERT INTO level_state VALUES ('1', '{}', 0)");
  ShipNewHat();
  Ask(shipped, "INSERT INTO state VALUES ('added', 'new', 0)");
  WriteFileAtomically(live.parent_path() / "tempDBCopy.db", "left by a kill");
  Opened().InitDB();
  // The digit at the end is state_sync: the save made by UpdateState carries 1, the rows inserted
  // above carry 0. Rows still holding '{}' are filtered out.
  EXPECT_EQ(Ask(live, "SELECT group_concat(state_data || state_sync) FROM state WHERE state_data!='{}'"),
            "new0,mine1,old0");
  EXPECT_EQ(Ask(live, "SELECT count(*) FROM level_state"), "0");
  EXPECT_EQ(CheckDBVersion(live), 4);
  EXPECT_EQ(std::distance(fs::directory_iterator(live.parent_path()), {}), 1);
}

TEST_F(InstallationTest, AFolderThatCannotBeSyncedIsLoggedAndTheCopyStands) {
  SetVersion(shipped, 4);
  {
    const FailingFolderSync failing;
    Opened().InitDB();
  }
  EXPECT_EQ(TakeErrors("cannot be synced"), 1);
  EXPECT_EQ(CheckDBVersion(live), 4);
}

TEST_F(InstallationTest, TheLogSaysHowTheLiveFileWasMade) {
  // Clearing after each step keeps a message of an earlier start from satisfying a later one.
  const auto lines = [this](std::initializer_list<std::string_view> expected) {
    for (const std::string_view line : expected) EXPECT_THAT(logged, testing::Contains(line));
    logged.clear();
  };
  Opened(true).InitDB();
  lines(
      {"GameDB Forcing database reset by local config setting", "GameDB - Local DB copy doesnt exist - copying over."});
  fs::remove(live);
  Opened().InitDB();
  lines({"GameDB No local DB copy over the source db"});
  ShipNewHat();
  Opened().InitDB();
  lines({"GameDB - DELETE FROM state WHERE state_id=?",
         "GameDB - INSERT INTO state (state_id, state_data, state_sync) VALUES (?, ?, ?)",
         "GameDB - Local DB copy exists - overriding", "GameDB - DB UPDATE DONE to Version 4"});
  WriteFileAtomically(shipped, std::string(9000, 'x'));
  Opened(true).InitDB();
  EXPECT_EQ(TakeErrors("init failed"), 1);
  lines({"GameDB - Deleting temp DB Copy"});
}

TEST_F(InstallationTest, DamagedFilesAreSetAsideAndWhatIsReadableIsCarriedOver) {
  Play("mine");
  const std::string sound = *ReadFile(live);
  // Damaged files of earlier rounds stay in the folder, so each round expects a new name. Half a
  // file, or one with its last 8192 bytes overwritten, still yields the save; the other two yield
  // a fresh '{}'.
  const struct {
    std::string bytes, progress, keptAs;
  } cases[] = {{sound.substr(0, sound.size() / 2), "mine", ".broken"},
               {std::string(9000, 'x'), "{}", ".2.broken"},
               {"", "{}", ".3.broken"},
               {sound.substr(0, sound.size() - 8192) + std::string(8192, 'x'), "mine", ".4.broken"}};
  for (const auto& [bytes, progress, keptAs] : cases) {
    SCOPED_TRACE(keptAs);
    WriteFileAtomically(live, bytes);
    Opened().InitDB();
    EXPECT_EQ(TakeErrors("is damaged"), 1);
    EXPECT_EQ(Progress(), progress);
    EXPECT_EQ(Ask(live, "PRAGMA integrity_check"), "ok");
    EXPECT_TRUE(ReadFile(live.string() + keptAs) == bytes);
  }
}

TEST_F(InstallationTest, AShippedFileThatIsBrokenOrMissingNeverCostsTheSave) {
  Play("mine");
  WriteFileAtomically(shipped, std::string(9000, 'x'));
  // With a live file at hand, a failed reset is logged and the old file stays. Without either file
  // there is nothing to play from, and InitDB throws.
  Opened(true).InitDB();
  fs::remove(shipped);
  Opened(true).InitDB();
  EXPECT_EQ(TakeErrors("init failed"), 2);
  EXPECT_EQ(Progress(), "mine");
  fs::remove(live);
  EXPECT_THROW(Opened().InitDB(), std::runtime_error);
}

TEST_F(InstallationTest, AFirstStartOnAFullDiskPlaysWithoutSaving) {
  ShipNewHat();
  const FailingDisk disk(1, FailingDisk::Fails::FromThenOn);
  GameDB db = Opened();
  db.InitDB();
  EXPECT_EQ(TakeErrors("disk is full"), 1);
  EXPECT_EQ(TakeErrors("progress will not be saved"), 1);
  int items = 0;
  db.ReadConfig("item_config", "", [&](std::string_view) { ++items; });
  EXPECT_EQ(items, 1);
  EXPECT_FALSE(db.UpdateState("GameRecordState", "mine"));
  EXPECT_EQ(TakeErrors("Query failed"), 1);
  EXPECT_FALSE(fs::exists(live));
}

TEST_F(InstallationTest, AMigrationWhoseNthWriteFailsLeavesTheOldFile) {
  Play("mine");
  ShipNewHat();
  const std::string before = *ReadFile(live);
  for (const auto fails : {FailingDisk::Fails::Once, FailingDisk::Fails::FromThenOn}) {
    // The first pass ends in a finished migration, so the second needs the old file put back.
    WriteFileAtomically(live, before);
    int nth = 1;
    // Fails the first write, then the second and so on, until a start finishes without meeting the
    // fault; that one has migrated. Each struck start must leave the live file byte for byte as it
    // was.
    for (;; ++nth) {
      const FailingDisk disk(nth, fails);
      Opened().InitDB();
      if (!disk.Struck()) break;
      ASSERT_EQ(TakeErrors("init failed"), 1) << nth;
      ASSERT_TRUE(ReadFile(live) == before) << nth;
    }
    // Proves that at least ten different writes were made to fail.
    EXPECT_GT(nth, 10);
    EXPECT_TRUE(HasNewHat());
    EXPECT_EQ(Progress(), "mine");
  }
}

TEST_F(InstallationTest, AKillAtAnyMomentKeepsTheLastAcknowledgedSave) {
  int acknowledged = 0, roundsWithSaves = 0;
  for (int round = 0; round < 200; ++round) {
    // Every tenth round begins without a live file, so kills can fall into first installations
    // too.
    if (round % 10 == 0) {
      fs::remove_all(live.parent_path());
      acknowledged = 0;
    }
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const FileDescriptor reports(ends[0]);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveUntilKilled(acknowledged + 1, ends[1]);
    // If the parent kept its write end, the draining read below would wait for ever instead of
    // meeting the end of the pipe.
    close(ends[1]);
    // Every other round waits for a save, or on a slow machine all kills would come before the first.
    if (round % 2) roundsWithSaves += read(reports.Number(), &acknowledged, sizeof acknowledged) > 0;
    usleep(Random::Range(0, 15000));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that left through _exit(1) counts as exited, not signalled, even if the kill was
    // sent afterwards.
    ASSERT_TRUE(WIFSIGNALED(status)) << "a save failed in round " << round;
    while (read(reports.Number(), &acknowledged, sizeof acknowledged) > 0) continue;

    if (acknowledged == 0 && !fs::exists(live)) continue;
    // A copy, so that the next round finds the hot journal as the game would.
    const TemporaryFolder copy;
    fs::copy(live.parent_path(), copy.Path());
    const fs::path file = copy.Path() / "game.db";
    ASSERT_EQ(Ask(file, "PRAGMA integrity_check"), "ok") << round;
    const std::string stored = Ask(file, "SELECT state_data FROM state WHERE state_id='GameRecordState'");
    const int number = std::atoi(stored.c_str());
    // The kill can fall between a commit and its report: with 7 acknowledged, 8 may be stored, but
    // not 6. A stored '{}' reads as 0, meaning no save yet.
    ASSERT_GE(number, acknowledged) << round;
    ASSERT_TRUE(stored == (number ? NumberedSave(number) : "{}")) << round;
  }
  EXPECT_EQ(roundsWithSaves, 100);
}

TEST_F(InstallationTest, ARescueThatWasCutShortIsFinishedAtTheNextStart) {
  Play("salvaged");
  // With no live file beside it, the temporary copy is adopted; next to one, as in the migration
  // test above, it is discarded.
  fs::rename(live, live.parent_path() / "tempDBCopy.db");
  Opened().InitDB();
  EXPECT_EQ(Progress(), "salvaged");
}

}  // namespace
}  // namespace nuvo
