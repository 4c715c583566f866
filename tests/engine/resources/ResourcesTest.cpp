/*
 * Puts two small text files into a temporary folder, points Resources at it, and checks how paths
 * are matched and what UnloadUnused lets go.
 */
#include <fstream>

#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

class ResourcesTest : public EngineTest {
 protected:
  ResourcesTest() {
    std::filesystem::create_directories(folder_.Path() / "UI");
    std::ofstream(folder_.Path() / "UI/Pill.txt") << "pill";
    // The dots belong to the name: ui/sounds.1.01 must not lose its end as if that were an
    // extension.
    std::ofstream(folder_.Path() / "UI/Sounds.1.01.txt") << "dotted";
    Resources::SetFolders({folder_.Path()});
  }

 private:
  TemporaryFolder folder_;
};

TEST_F(ResourcesTest, APathIgnoresCaseAndMayHoldDots) {
  const auto pill = Resources::Load<TextResource>("ui/pill");
  ASSERT_TRUE(pill);
  EXPECT_EQ(pill, Resources::Load<TextResource>("UI/PILL"));
  EXPECT_EQ(Resources::Load<TextResource>("ui/sounds.1.01")->text, "dotted");
  EXPECT_FALSE(Resources::Load<TextResource>("ui/none"));
}

TEST_F(ResourcesTest, UnloadingSparesAHolderAndALoadInFlight) {
  auto held = Resources::Load<TextResource>("UI/Pill");
  const std::weak_ptr<TextResource> dropped = Resources::Load<TextResource>("UI/Sounds.1.01");
  // Started before the unloading and not done until frames run. The earlier copy, held by a weak
  // pointer alone, goes, yet this load must still deliver its text.
  const auto load = Resources::LoadAsync<TextResource>("ui/sounds.1.01");
  EXPECT_FALSE(load->IsDone());
  Resources::UnloadUnused();
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(held, Resources::Load<TextResource>("ui/pill")) << "a holder keeps the shared one";
  RunFrames();
  ASSERT_TRUE(load->IsDone() && load->resource);
  EXPECT_EQ(load->resource->text, "dotted");
}

}  // namespace
}  // namespace nuvo
