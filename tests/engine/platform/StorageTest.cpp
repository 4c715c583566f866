/*
 * Checks that saved files, preferences, scratch folders and profiles survive full disks, killed
 * processes and several writers at once. A write goes first to a hidden draft beside its target,
 * locked while in use, and takes the final name only when complete. Drafts left by killed writers
 * are swept at the first write to a folder, when a profile opens, or by a direct call. Several
 * tests fork children to be killed, and change environment variables for one scope so that the
 * code under test stays inside the fixture's temporary folder.
 */
#include <fcntl.h>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"
#include "tests/support/ScopedVariable.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;

class Storage : public EngineTest {
 protected:
  TemporaryFolder folder;
  // Built from the folder, which must therefore be declared first.
  fs::path file = folder.Path() / "preferences.json";
};

TEST_F(Storage, PreferencesKeepValueAndTypeWithoutASave) {
  Preferences first(file);
  first.SetInt("count", -3);
  first.SetFloat("whole", 2);
  first.SetFloat("volume", 0.1f);
  first.SetString("name", "Аня \"7\"");
  first.SetInt("gone", 1);
  first.DeleteKey("gone");

  // Opened while the first object still lives and without a call to Save, so every change must
  // already be in the file.
  const Preferences second(file);
  EXPECT_EQ(second.GetInt("count"), -3);
  EXPECT_EQ(second.GetFloat("whole"), 2);
  // A float that happens to be whole must come back as a float. Read as an integer, it gives the
  // caller's default of 9.
  EXPECT_EQ(second.GetInt("whole", 9), 9);
  EXPECT_EQ(second.GetFloat("volume"), 0.1f);
  EXPECT_EQ(second.GetString("name"), "Аня \"7\"");
  EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideEachTime) {
  // The first text is cut off in the middle, and the second is valid JSON but not an object. Both
  // must count as damaged.
  for (const char* damaged : {"{\"count\": 3, \"na", "[]"}) {
    WriteFileAtomically(file, damaged);
    Preferences(file).SetInt("count", 1);
    EXPECT_EQ(Preferences(file).GetInt("count"), 1);
  }
  EXPECT_EQ(ReadFile(file.string() + ".broken"), "{\"count\": 3, \"na");
  // The second damaged file gets a number in its name, so that it does not overwrite the first one
  // set aside.
  EXPECT_EQ(ReadFile(file.string() + ".2.broken"), "[]");
}

TEST_F(Storage, AFullDiskLeavesTheOldFileAndALaterSaveCatchesUp) {
  Preferences preferences(file);
  preferences.SetInt("count", 1);
  {
    // Writes fail for as long as this object lives. The setter logs an error instead of throwing,
    // and memory then runs ahead of the file: 2 against 1.
    const FullDisk full;
    preferences.SetInt("count", 2);
  }
  EXPECT_EQ(TakeErrors("not saved"), 1);
  EXPECT_EQ(preferences.GetInt("count"), 2);
  EXPECT_EQ(Preferences(file).GetInt("count"), 1);
  // Nothing has changed since the failed write, yet this must write the file, so a failure may not
  // be taken for a save.
  preferences.Save();
  EXPECT_EQ(Preferences(file).GetInt("count"), 2);
}

TEST_F(Storage, TwoWritersOfOneFileNeitherFailNorLeaveDrafts) {
  auto write = [this](char letter) {
    for (int i = 0; i < 300; ++i) WriteFileAtomically(file, std::string(1000, letter));
  };
  std::thread other(write, 'a');
  EXPECT_NO_THROW(write('b'));
  other.join();
  const auto bytes = ReadFile(file);
  ASSERT_TRUE(bytes);
  // Either writer may finish last, but the letters may never mix.
  EXPECT_TRUE(*bytes == std::string(1000, 'a') || *bytes == std::string(1000, 'b'));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(Storage, AKillOrAFailedWriteLeavesTheOldFileOrNoneButNeverACutOne) {
  // The old text fits under the limit of 4096 bytes used below and the new one, of 1,048,576
  // bytes, does not, so only the second write is cut short.
  const std::string old(100, 'o'), fresh(1 << 20, 'n');
  // Number 1 gives "shot.png", which is taken here, so a new picture would become "shot 2.png".
  // That name must not show up after a write that was cut.
  const auto names = [](int number) {
    return number == 1 ? std::string("shot.png") : fmt::format("shot {}.png", number);
  };
  struct Case {
    const char* what;
    bool killed, replaces;
  };
  for (const auto& [what, killed, replaces] :
       {Case{"killed as it replaces", true, true}, Case{"killed as it adds", true, false},
        Case{"failing to replace", false, true}, Case{"failing to add", false, false}}) {
    const TemporaryFolder here;
    const fs::path file = here.Path() / "shot.png";
    WriteFileAtomically(file, old);
    const auto write = [&] {
      if (replaces) return WriteFileAtomically(file, fresh);
      WriteNewFileAtomically(here.Path(), names, fresh);
    };
    if (killed) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        // The limit kills the writer in the middle of its bytes, as a kill or a power loss would.
        std::signal(SIGXFSZ, SIG_DFL);
        // Set after the fork, so the limit holds for the child alone and the test itself can go on
        // writing.
        const rlimit cut{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &cut);
        try {
          write();
        } catch (...) {
        }
        // Reached only if the limit did not kill the child, which the parent then reports. Unlike
        // a return, it runs no destructors, so the child cannot delete the folder that the parent
        // is about to inspect.
        _exit(0);
      }
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << what;
    } else {
      const FullDisk full(4096);
      EXPECT_THROW(write(), std::system_error) << what;
    }
    std::vector<std::string> shown, hidden;
    for (const fs::directory_entry& entry : fs::directory_iterator(here.Path())) {
      const std::string name = entry.path().filename();
      (name.starts_with('.') ? hidden : shown).push_back(name);
    }
    EXPECT_THAT(shown, testing::ElementsAre("shot.png")) << what;
    EXPECT_EQ(ReadFile(file), old) << what;
    // A write that fails takes its draft away; only a kill can leave one, and hidden, and held by nobody.
    EXPECT_EQ(hidden.size(), killed ? 1u : 0u) << what;
    // Called directly, since this folder has already had its first write. Afterwards only the
    // finished picture may be left.
    RemoveStaleDrafts(here.Path());
    EXPECT_EQ(std::distance(fs::directory_iterator(here.Path()), fs::directory_iterator()), 1) << what;
  }
}

/// An open draft, locked as the writer of another running copy of the game holds it.
class HeldDraft {
 public:
  // The lock belongs to this opening of the file, not to the process. Code that opens the same
  // file again therefore finds it locked, even within this one test process. Closing the
  // descriptor releases it.
  explicit HeldDraft(const fs::path& file) : file_(open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    EXPECT_EQ(flock(file_.Number(), LOCK_EX | LOCK_NB), 0);
  }

 private:
  FileDescriptor file_;
};

TEST_F(Storage, OnlyTheGamesOwnDraftsThatNobodyHoldsGoAtTheFirstWriteToTheirFolder) {
  enum class Kind { File, Link, Folder, Held };
  struct Case {
    const char* name;
    Kind kind;
    bool goes;
  };
  // A draft's name is a dot, the target's name, ".nuvo-draft-" and exactly six letters or digits.
  // The near misses differ in one point each, such as five characters, seven, a hyphen among them
  // or no leading dot. A matching name is still not enough: links, folders and locked files stay.
  const std::vector<Case> cases{
      // Left by writes that were killed, however long ago.
      {".shot.png.nuvo-draft-Ab12Cd", Kind::File, true},
      {".Cover shoot.png.nuvo-draft-x9Y8z7", Kind::File, true},
      {".preferences.json.nuvo-draft-000000", Kind::File, true},
      // Being written now by another copy of the game, on another data folder.
      {".shot.png.nuvo-draft-Qw34Er", Kind::Held, false},
      // The user's own, which only look like drafts.
      {".holiday.png.ABC123", Kind::File, false},
      {".notes.txt.QWERTY", Kind::File, false},
      {".Holiday Snap.png.AAAAAA", Kind::File, false},
      {".captions.txt.backup", Kind::File, false},
      {".PhotoStudioPicture.png.backup", Kind::File, false},
      {".notes.txt.draft1", Kind::File, false},
      {"shot.png.nuvo-draft-Ab12Cd", Kind::File, false},
      {".nuvo-draft-Ab12Cd", Kind::File, false},
      {".shot.png.nuvo-draft-Ab12C", Kind::File, false},
      {".shot.png.nuvo-draft-Ab12Cde", Kind::File, false},
      {".shot.png.nuvo-draft-Ab-2Cd", Kind::File, false},
      {".shot.png.nuvo-draftAb12Cd", Kind::File, false},
      {".bashrc.nuvo-draft-Link01", Kind::Link, false},
      {".album.nuvo-draft-Fold01", Kind::Folder, false},
  };
  const auto names = [](int number) {
    return number == 1 ? std::string("shot.png") : fmt::format("shot {}.png", number);
  };
  // Replacing a file and adding a new one are separate ways to write, and each must sweep. Every
  // round takes a new folder, because the sweep comes with the first write to it.
  for (const bool adds : {false, true}) {
    const TemporaryFolder here;
    std::ofstream(here.Path() / "bashrc") << "the user's";
    // Keeps the locks until the end of the round, so they are still held when the write sweeps the
    // folder.
    std::vector<std::unique_ptr<HeldDraft>> held;
    std::vector<std::string> expected{"bashrc", adds ? "shot.png" : "a.png"};
    for (const auto& [name, kind, goes] : cases) {
      const fs::path path = here.Path() / name;
      if (kind == Kind::Link) fs::create_symlink(here.Path() / "bashrc", path);
      if (kind == Kind::Folder) fs::create_directory(path);
      if (kind == Kind::File) std::ofstream(path) << "a cut picture";
      if (kind == Kind::Held) held.push_back(std::make_unique<HeldDraft>(path));
      if (!goes) expected.push_back(name);
    }

    // The cast gives both branches the type void, which the conditional operator needs here.
    adds ? void(WriteNewFileAtomically(here.Path(), names, "whole"))
         : WriteFileAtomically(here.Path() / "a.png", "whole");
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(here.Path()))
      left.push_back(entry.path().filename());
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected)) << (adds ? "adding" : "replacing");
    // A sweep that followed the link would have removed or changed the file behind it.
    EXPECT_EQ(ReadFile(here.Path() / "bashrc"), "the user's");
  }
}

TEST_F(Storage, ASweepNeverTakesADraftThatIsBeingWritten) {
  std::atomic<bool> writing = true;
  std::thread sweeper([&] {
    while (writing) RemoveStaleDrafts(folder.Path());
  });
  // If the sweep took a draft before it got its final name, the write would fail. The macro
  // catches an exception, so the sweeper is still stopped and joined afterwards.
  EXPECT_NO_THROW(for (int i = 0; i < 300; ++i) WriteFileAtomically(file, std::string(100'000, 'a' + i % 26)));
  writing = false;
  sweeper.join();
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(Storage, AProfileClearsTheStaleDraftsOfEveryFolderThatTheGameWrites) {
  const fs::path home = folder.Path() / "home", data = folder.Path() / "data";
  // Makes the pictures folder resolve under the test's own home, whatever the desktop of the user
  // running the tests has configured.
  const ScopedVariable homeVariable("HOME", home.c_str()), configVariable("XDG_CONFIG_HOME", nullptr);
  const std::vector<fs::path> stale{data / ".preferences.json.nuvo-draft-Ab12Cd",
                                    data / "DB" / ".GameRecordState.json.nuvo-draft-Ab12Cd",
                                    data / "cache" / "bundles" / ".sleeve.glb.nuvo-draft-Ab12Cd",
                                    home / "Pictures" / "Nuvo" / ".Cover shoot.png.nuvo-draft-Ab12Cd"};
  for (const fs::path& draft : stale) {
    fs::create_directories(draft.parent_path());
    // Just now: a start may follow a kill at once.
    std::ofstream(draft) << "cut";
  }
  // In folders of the user's own, where the game never writes, nothing is the game's to remove.
  const std::vector<fs::path> users{home / "Pictures" / "Nuvo" / "Holiday" / ".x.png.nuvo-draft-ABCDEF",
                                    data / "Holiday" / ".x.png.nuvo-draft-ABCDEF",
                                    data / "cache" / "Holiday" / ".x.png.nuvo-draft-ABCDEF"};
  // These names match the draft pattern exactly, so only the folder they lie in can save them.
  for (const fs::path& file : users) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "the user's";
  }
  const fs::path another = home / "Pictures" / "Nuvo" / ".Cover shoot.png.nuvo-draft-Qw34Er";
  // Lies in a folder that is swept and has a matching name, so the lock alone must keep it.
  const HeldDraft writing(another);
  const Profile profile(data);
  for (const fs::path& draft : stale) EXPECT_FALSE(fs::exists(draft)) << draft;
  for (const fs::path& file : users) EXPECT_TRUE(fs::exists(file)) << file;
  EXPECT_TRUE(fs::exists(another));
}

TEST_F(Storage, AScratchFolderIsKeptWhileItsProcessLivesHoweverThatEnds) {
  // Each child makes a folder, tells its path and waits; the first is killed, the second goes on. In a scratch folder
  // of the test's own, so that no other test's sweep is still removing the killed one's when this one looks.
  const ScopedVariable temporary("TMPDIR", folder.Path().c_str());
  struct Child {
    pid_t id;
    fs::path folder;
  };
  // The first pipe carries each child's path to the test. Nothing is written to the second:
  // children wait on it until its last writing end is closed.
  int tell[2], hold[2];
  ASSERT_EQ(pipe(tell), 0);
  ASSERT_EQ(pipe(hold), 0);
  const auto start = [&] {
    const pid_t id = fork();
    if (id == 0) {
      // Without this the child would itself hold a writing end open, and its read below would
      // never see the end of the pipe.
      close(hold[1]);
      {
        // Lives in an inner block so that its destructor runs before _exit, which would skip it.
        const TemporaryFolder own;
        const std::string path = own.Path().string() + "\n";
        char ignored;
        if (write(tell[1], path.data(), path.size()) == ssize_t(path.size())) (void)!read(hold[0], &ignored, 1);
      }
      _exit(0);
    }
    std::string path;
    for (char letter = 0; read(tell[0], &letter, 1) == 1 && letter != '\n';) path += letter;
    return Child{id, path};
  };
  const Child killed = start(), living = start();
  close(hold[0]);
  ASSERT_EQ(kill(killed.id, SIGKILL), 0);
  // Makes sure that the killed process is gone before the next scratch folder is made.
  waitpid(killed.id, nullptr, 0);
  ASSERT_TRUE(fs::is_directory(killed.folder));

  // Making a scratch folder clears those of processes that have ended. The killed child's goes
  // with the folder around it, while the one whose process still waits stays.
  const TemporaryFolder next;
  EXPECT_FALSE(fs::exists(killed.folder.parent_path()));
  EXPECT_TRUE(fs::is_directory(living.folder));
  EXPECT_TRUE(fs::is_directory(folder.Path()));
  // Closes the last writing end, so the living child's read returns and it removes its own folder
  // in the normal way.
  close(hold[1]);
  waitpid(living.id, nullptr, 0);
  EXPECT_FALSE(fs::exists(living.folder.parent_path()));
  close(tell[0]);
  close(tell[1]);
}

TEST_F(Storage, ScratchFoldersAreMadeOnlyInAFolderThatNoOneElseMayWrite) {
  // Scratch folders gather under a name that carries the user's number. Each case below puts
  // something unsuitable in that place first.
  const fs::path own = folder.Path() / fmt::format("nuvo-{}", geteuid()), elsewhere = folder.Path() / "elsewhere";
  const ScopedVariable temporary("TMPDIR", folder.Path().c_str());
  fs::create_directory(elsewhere);
  // Each function returns false if the current user cannot set up its case. The mode is set by
  // chmod because the umask would otherwise trim it.
  const struct {
    const char* what;
    std::function<bool()> make;
  } cases[] = {
      {"a link", [&] { return (fs::create_directory_symlink(elsewhere, own), true); }},
      {"open to all", [&] { return fs::create_directory(own) && chmod(own.c_str(), 0777) == 0; }},
      {"another user's", [&] { return fs::create_directory(own) && chown(own.c_str(), geteuid() + 1, -1) == 0; }},
  };
  std::string untried;
  for (const auto& [what, make] : cases) {
    if (!make()) {
      // A setup can fail halfway, with the folder made but not given away, and the rest would
      // disturb the next case.
      fs::remove(own);
      untried += untried.empty() ? what : std::string(", ") + what;
      continue;
    }
    EXPECT_THROW(TemporaryFolder(), std::system_error) << what;
    // For the link, this shows that nothing was made in the folder it leads to.
    EXPECT_TRUE(fs::is_empty(elsewhere)) << what;
    // Removes the link itself and not its target. On a folder it throws unless that is empty, so
    // leftovers would be noticed.
    fs::remove(own);
  }
  const TemporaryFolder made;
  // With nothing in the way, the folder is made anew, two levels above the scratch folder and open
  // to its owner alone.
  EXPECT_EQ(made.Path().parent_path().parent_path(), own);
  EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
  // Only the superuser can give a folder away.
  if (!untried.empty()) GTEST_SKIP() << "not tried, as this user cannot make it: " << untried;
}

TEST_F(Storage, AnEmptyTmpdirMeansTheSystemsFolderAndOneThatCannotBeUsedIsNamed) {
  {
    const ScopedVariable empty("TMPDIR", "");
    const TemporaryFolder made;
    EXPECT_EQ(made.Path().parent_path().parent_path(), fs::path("/tmp") / fmt::format("nuvo-{}", geteuid()));
  }
  const fs::path missing = folder.Path() / "missing";
  const ScopedVariable temporary("TMPDIR", missing.c_str());
  // Caught by hand because the message matters: it must name both the variable and the folder, so
  // that the user knows what to correct.
  try {
    const TemporaryFolder made;
    ADD_FAILURE() << "made in " << made.Path();
  } catch (const std::system_error& failure) {
    EXPECT_THAT(failure.what(), testing::AllOf(testing::HasSubstr("TMPDIR"), testing::HasSubstr(missing.string())));
  }
}

TEST_F(Storage, AProfileOnALinkThatLeadsNowhereSaysSo) {
  const fs::path link = folder.Path() / "saves";
  // The link exists but its target does not, so the message must name both ends.
  fs::create_directory_symlink(folder.Path() / "gone", link);
  try {
    const Profile profile(link);
    ADD_FAILURE() << "a profile in " << profile.Data();
  } catch (const std::runtime_error& failure) {
    EXPECT_THAT(failure.what(), testing::HasSubstr(fmt::format("{} is a link to {}", link.string(),
                                                               (folder.Path() / "gone").string())));
  }
}

TEST_F(Storage, AProfileIsPrivateAndHasOneUserAtATime) {
  // Neither "new" nor "home" exists yet, so the profile has to make both.
  const fs::path home = folder.Path() / "new/home";
  {
    const Profile profile(home);
    EXPECT_EQ(DataFolder(), fs::canonical(home));
    EXPECT_EQ(fs::status(home).permissions(), fs::perms::owner_all);
    // Refused even within the same process while the first profile lives.
    EXPECT_THROW(Profile{home}, std::runtime_error);
  }
  // The end of the scope must both restore the data folder and free the profile, so that it can be
  // opened again.
  EXPECT_NE(DataFolder(), fs::canonical(home));
  EXPECT_NO_THROW(Profile{home});
}

}  // namespace
}  // namespace nuvo
