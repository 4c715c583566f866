#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <thread>

#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FullDisk.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;

class Storage : public EngineTest {
 protected:
  TemporaryFolder folder;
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

  const Preferences second(file);
  EXPECT_EQ(second.GetInt("count"), -3);
  EXPECT_EQ(second.GetFloat("whole"), 2);
  EXPECT_EQ(second.GetInt("whole", 9), 9);
  EXPECT_EQ(second.GetFloat("volume"), 0.1f);
  EXPECT_EQ(second.GetString("name"), "Аня \"7\"");
  EXPECT_FALSE(second.HasKey("gone"));
}

TEST_F(Storage, DamagedPreferencesAreSetAsideEachTime) {
  for (const char* damaged : {"{\"count\": 3, \"na", "[]"}) {
    WriteFileAtomically(file, damaged);
    Preferences(file).SetInt("count", 1);
    EXPECT_EQ(Preferences(file).GetInt("count"), 1);
  }
  EXPECT_EQ(ReadFile(file.string() + ".broken"), "{\"count\": 3, \"na");
  EXPECT_EQ(ReadFile(file.string() + ".2.broken"), "[]");
}

TEST_F(Storage, AFullDiskLeavesTheOldFileAndALaterSaveCatchesUp) {
  Preferences preferences(file);
  preferences.SetInt("count", 1);
  {
    const FullDisk full;
    preferences.SetInt("count", 2);
  }
  EXPECT_EQ(TakeErrors("not saved"), 1);
  EXPECT_EQ(preferences.GetInt("count"), 2);
  EXPECT_EQ(Preferences(file).GetInt("count"), 1);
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
  EXPECT_TRUE(*bytes == std::string(1000, 'a') || *bytes == std::string(1000, 'b'));
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(Storage, AKillOrAFailedWriteLeavesTheOldFileOrNoneButNeverACutOne) {
  const std::string old(100, 'o'), fresh(1 << 20, 'n');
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
        const rlimit cut{4096, 4096};
        setrlimit(RLIMIT_FSIZE, &cut);
        try {
          write();
        } catch (...) {
        }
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
    // A write that fails takes its draft away; only a kill can leave one, and hidden.
    EXPECT_EQ(hidden.size(), killed ? 1u : 0u) << what;
  }
}

TEST_F(Storage, TheDraftsThatAKilledRunLeftGoAtTheFirstWriteToTheirFolder) {
  const auto names = [](int number) {
    return number == 1 ? std::string("shot.png") : fmt::format("shot {}.png", number);
  };
  for (const bool adds : {false, true}) {
    const TemporaryFolder here;
    const auto leave = [&](const std::string& name, bool earlier) {
      std::ofstream(here.Path() / name) << "a cut picture";
      if (earlier) fs::last_write_time(here.Path() / name, fs::file_time_type::clock::now() - std::chrono::hours(24));
    };
    // Left by writes that were killed in an earlier run.
    leave(".shot.png.Ab12Cd", true);
    leave(".Cover shoot.png.x9Y8z7", true);
    // Being written now, by this run or by another program.
    leave(".shot.png.Qw34Er", false);
    // The user's own files, which only look like drafts.
    const std::vector<std::string> others{".shot.png", ".shot.png.Ab12C", "shot.png.Ab12Cd", ".shot.png.Ab-2Cd",
                                          ".shot.png.Ab12Cde"};
    for (const std::string& name : others) leave(name, true);

    adds ? void(WriteNewFileAtomically(here.Path(), names, "whole"))
         : WriteFileAtomically(here.Path() / "a.png", "whole");
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(here.Path()))
      left.push_back(entry.path().filename());
    std::vector<std::string> expected = others;
    expected.insert(expected.end(), {".shot.png.Qw34Er", adds ? "shot.png" : "a.png"});
    EXPECT_THAT(left, testing::UnorderedElementsAreArray(expected)) << (adds ? "adding" : "replacing");
  }
}

TEST_F(Storage, AProfileIsPrivateAndHasOneUserAtATime) {
  const fs::path home = folder.Path() / "new/home";
  {
    const Profile profile(home);
    EXPECT_EQ(DataFolder(), fs::canonical(home));
    EXPECT_EQ(fs::status(home).permissions(), fs::perms::owner_all);
    EXPECT_THROW(Profile{home}, std::runtime_error);
  }
  EXPECT_NE(DataFolder(), fs::canonical(home));
  EXPECT_NO_THROW(Profile{home});
}

}  // namespace
}  // namespace nuvo
