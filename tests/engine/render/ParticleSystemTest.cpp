/*
 * Runs particle systems built from JSON through simulated time and checks how long they live,
 * where their particles appear and how they draw on chance. Time passes only through RunFrames and
 * RunSeconds, so the order of those calls and the changes between them is what is tested.
 */
#include "engine/core/Random.h"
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

  // Ten seconds pass here, held first by the pause and then by a time scale of zero, so the burst
  // must still be whole.
  system->Pause();
  RunSeconds(5);
  system->Play();
  Time::SetScale(0);
  RunSeconds(5);
  Time::SetScale(1);
  EXPECT_EQ(system->Particles().size(), 5u);

  // Brings the time played to 2 seconds, the end of the trail's duration; its last particles still
  // keep the parent alive.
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
  // Size 50 at a scale of 0.01 is 0.5, reaching to each side of x = 3.
  EXPECT_NEAR(bounds.Size().x, 1, 1e-4);
}

// Particles come with the frames, so how many were made must not change what the game chooses after them; and a seed
// still replays them.
TEST_F(ParticleSystemTest, ParticlesLeaveTheGamesChanceAloneAndReplayWithTheSeed) {
  struct Run {
    std::vector<int> choices;
    std::vector<Vec3> particles;
  };
  const auto run = [&](double step, int rate) {
    Random::Seed(7);
    steps = FrameSteps(step);
    const Ref<Node> node = Build(fmt::format(
        R"({{"ParticleSystem": {{"rate": {}, "shape": "Sphere", "shapeSize": [1, 1, 1], "lifetime": [2, 2]}}}})",
        rate));
    RunSeconds(1);
    Run result;
    for (int draw = 0; draw < 5; ++draw) result.choices.push_back(Random::Range(0, 1'000'000));
    for (const Particle& particle : node->Get<ParticleSystem>()->Particles())
      result.particles.push_back(particle.position);
    node->Destroy();
    RunFrames();
    return result;
  };
  const Run still = run(Engine::kFrameSeconds, 0), even = run(Engine::kFrameSeconds, 50), slow = run(0.25, 50);
  EXPECT_EQ(even.choices, still.choices);
  EXPECT_EQ(slow.choices, still.choices);
  // Without particles, the comparison below would pass on two empty lists.
  ASSERT_FALSE(even.particles.empty());
  EXPECT_EQ(run(Engine::kFrameSeconds, 50).particles, even.particles);
}

}  // namespace
}  // namespace nuvo
