#include <gtest/gtest.h>
#include <sys/resource.h>

#include <thread>

#include "engine/platform/Desktop.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "engine/platform/Preferences.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

namespace fs = std::filesystem;

/// Makes every write past a few bytes fail, as on a full disk.
class FullDisk {
 public:
  FullDisk() {
    SurviveFailedWrites();
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit tiny{4, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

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
