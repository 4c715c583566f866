/*
 * Builds colliders from JSON or in code, casts rays at them and checks distance, order, layer and
 * texture coordinates. No frame runs between a change and the next ray, so the colliders must
 * answer from their present state.
 */
#include "engine/input/Colliders.h"
#include "engine/render/Mesh.h"
#include "tests/support/EngineTest.h"

namespace nuvo {
namespace {

using CollidersTest = EngineTest;

TEST_F(CollidersTest, ShapesAreHitWhereTheyAre) {
  constexpr float kMiss = -1;
  const char* capsule = R"({"CapsuleCollider": {"center": [0, 1, 0], "radius": 0.5, "height": 2}})";
  const struct {
    const char* node;
    Ray ray;
    float distance;
  } cases[] = {
      {R"({"BoxCollider": {}, "scale": 4})", {{1.9f, 0, -5}}, 3},
      {R"({"BoxCollider": {"size": [1, 1, 6]}, "rotation": [0, 90, 0]})", {{2.5f, 0, -5}}, 4.5f},
      {R"({"BoxCollider": {"size": [1, 1, 0]}, "scale": [1, 1, 0]})", {{0, 0, -5}}, 5},
      {R"({"BoxCollider": {}, "scale": 0})", {{0, 0, -5}}, kMiss},
      {R"({"BoxCollider": {}})", {{0, 0, 0}}, kMiss},
      {R"({"BoxCollider": {}})", {{0.6f, 0, -5}}, kMiss},
      {capsule, {{0, 1, -5}}, 4.5f},
      {capsule, {{0, 5, 0}, {0, -1, 0}}, 3},
      {capsule, {{0.45f, 1.95f, -5}}, kMiss},
      {capsule, {{0, 1.2f, 0}, {0, -1, 0}}, kMiss},
  };
  // Rays without a direction go along +z. In the second case the turn lays the box's length of 6
  // along x, so x = 2.5 is within its 3, and the near face at z = -0.5 is 4.5 away. The third
  // capsule ray passes inside the bounding box but 0.64 from the centre of the upper cap, beyond
  // the radius of 0.5. Rays that start inside a shape miss it.
  for (const auto& [text, ray, distance] : cases) {
    const auto hit = Build(text)->Get<Collider>()->Raycast(ray);
    EXPECT_NEAR(hit ? hit->distance : kMiss, distance, 1e-3) << text;
  }
}

TEST_F(CollidersTest, RaysSeeThisFramesChangesAndGiveTheUv) {
  const auto box = Build(R"({"BoxCollider": {"size": 4}, "position": [0, 0, 9], "layer": 2})")->Get<Collider>();
  const auto face = Node::Create("Face")->Add<MeshCollider>();
  face->mesh = std::make_shared<Mesh>(
      Mesh{.positions = {{0, 0, 0}, {0, 2, 0}, {2, 0, 0}}, .uvs = {{0, 0}, {0, 1}, {1, 0}}, .indices = {0, 1, 2}});
  face->mesh->MeasureBounds();
  const Ray ray{{0.5f, 1, -1}};

  const std::vector<RayHit> hits = RaycastAll(ray);
  ASSERT_EQ(hits.size(), 2u);
  // The coordinates are half the position: (0.5, 1) gives (0.25, 0.5).
  EXPECT_EQ(hits[0].uv, Vec2(0.25f, 0.5f));
  EXPECT_EQ(hits[1].collider, box);
  EXPECT_EQ(Raycast(ray, kAnyDistance, 1 << 2)->collider, box);
  EXPECT_FALSE(Linecast({0.5f, 1, 1}, {0.5f, 1, -1})) << "a triangle's back";

  face->SetEnabled(false);
  // The box's near face is at z = 7, 8 away from the ray's start; moved to 4 it is only 3 away.
  EXPECT_FALSE(Raycast(ray, 5));
  box->GetNode().SetPosition({0, 0, 4});
  EXPECT_TRUE(Raycast(ray, 5));
}

}  // namespace
}  // namespace nuvo
