#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using ParticleSystemTest = EngineTest;

TEST_F(ParticleSystemTest, LivesUntilItsChildrenAreSpentAndCanBeHeld) {
  const auto system = Build(R"({"ParticleSystem": {"playOnAwake": false, "burst": 5, "duration": 0.1},
      "children": [{"name": "Trail", "ParticleSystem": {"playOnAwake": false, "rate": 10, "duration": 2}}]})")
                          ->Get<ParticleSystem>();
  EXPECT_FALSE(system->IsAlive());
  system->Play();
  EXPECT_TRUE(system->IsAlive());
  RunSeconds(0.5);
  EXPECT_EQ(system->Particles().size(), 5u);

  system->Pause();
  RunSeconds(5);
  system->Play();
  Time::SetScale(0);
  RunSeconds(5);
  Time::SetScale(1);
  EXPECT_EQ(system->Particles().size(), 5u);

  RunSeconds(1.5);
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsAlive());
  RunSeconds(1.1);
  EXPECT_FALSE(system->IsAlive());
}

TEST_F(ParticleSystemTest, AFirstBurstInWorldSpaceComesFromWhereTheNodeWasPutAndStaysThere) {
  const auto node = Build(R"({"ParticleSystem": {"burst": 1, "worldSpace": true, "size": 50}})");
  node->SetPosition({3, 0, 0});
  node->SetLocalScale(Vec3(0.01f));
  RunFrames();
  node->SetPosition({9, 0, 0});
  RunFrames();
  const Bounds bounds = node->Get<ParticleSystem>()->WorldBounds();
  EXPECT_NEAR(bounds.Center().x, 3, 1e-4);
  EXPECT_NEAR(bounds.Size().x, 1, 1e-4);
}

}  // namespace
}  // namespace nuvo
