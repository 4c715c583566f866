/*
 * Times two costs of drawing: whole offscreen frames with a skinned mesh in front of a room, and
 * the search for the part of a picture that shows. For the frames, DollSizedMesh builds the mesh
 * in code and DrawDollInRoom hangs it on a small scene, then turns one bone before each frame.
 * FindShowing paints a synthetic picture once and passes the same pixels to FindShowingPart in
 * every pass. The setup stays outside the timed loops.
 */
#include <benchmark/benchmark.h>

#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShowingPart.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace nuvo {
namespace {

/// A rippled column of a dressed doll's size and 16,000 triangles, each vertex on two bones.
std::shared_ptr<Mesh> DollSizedMesh() {
  // 80 columns by 100 rows of squares, two triangles each, make the 16,000. The loops run one
  // further both ways, so there are 81 x 101 = 8,181 vertices, and the last column lies on the
  // first to close the seam.
  constexpr uint32_t kAround = 80, kAlong = 100;
  const auto mesh = std::make_shared<Mesh>(Mesh{.boneNames = {"Hip", "Head"}, .bindPoses = {Mat4(1), Mat4(1)}});
  for (uint32_t row = 0; row <= kAlong; ++row)
    for (uint32_t column = 0; column <= kAround; ++column) {
      const float height = float(row) / kAlong, angle = 2 * std::numbers::pi_v<float> * float(column) / kAround;
      const Vec3 outwards(std::cos(angle), 0, std::sin(angle));
      // The radius swings between .12 and .32 in about three waves on the way up to a height of
      // 1.55.
      mesh->positions.push_back(outwards * (.22f + .1f * std::sin(height * 20)) + Vec3(0, 1.55f * height, 0));
      mesh->normals.push_back(outwards);
      // The two weights always add up to 1: a quarter of the way up, a vertex follows Hip by .75
      // and Head by .25.
      mesh->influences.push_back({{0, 1}, {1 - height, height, 0, 0}});
      const uint32_t here = row * (kAround + 1) + column, above = here + kAround + 1;
      // The last row and column only close the squares before them, so none starts there. The
      // first square has the corners 0, 81, 1 and 82.
      if (row < kAlong && column < kAround)
        mesh->indices.insert(mesh->indices.end(), {here, above, here + 1, here + 1, above, above + 1});
    }
  mesh->submeshes = {{0, uint32_t(mesh->indices.size())}};
  mesh->materials = {Material::Create("Toon")};
  mesh->MeasureBounds();
  return mesh;
}

/// A whole frame at 1366 x 768, with the camera `distance` away.
void DrawDollInRoom(benchmark::State& state, float distance) {
  Engine engine({.virtualClock = true});
  const Ref<Node> scene = Template("bench", ParseJson(R"({"children": [
      {"name": "Camera", "Camera": {"fieldOfView": 19}},
      {"name": "Room", "position": [0, 0.8, 2], "SpriteRenderer": {"sprite": "rooms/girl_boutique", "size": [0, 2.5]}},
      {"name": "Hip"}, {"name": "Head"}]})"))
                              .Instantiate();
  scene->FindChild("Camera")->SetPosition({0, .8f, -distance});
  const auto doll = scene->Add<SkinnedMeshRenderer>();
  doll->mesh = DollSizedMesh();
  // The template's Hip and Head nodes bear the names in the mesh's boneNames.
  doll->BindBones(*scene);
  // One frame before the timing, so that work needed only for a first drawing is not counted.
  DrawFrameOffscreen();
  for (auto _ : state) {
    // The pose changes before every frame, so no two frames in a row draw the same one.
    doll->bones[1]->Rotate({0, .01f, 0});
    DrawFrameOffscreen();
  }
}

BENCHMARK_CAPTURE(DrawDollInRoom, Whole, 5.4f)->Name("Draw/Doll")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(DrawDollInRoom, Close, 2.4f)->Name("Draw/CloseUp")->Unit(benchmark::kMillisecond)->UseRealTime();

/// What a picture's upload spends finding the part of it that shows: rays of 512 pixels, twelve beams over a disc, and
/// a picture of 1024 that shows everywhere but in its corners.
void FindShowing(benchmark::State& state, int side, bool rays) {
  PixelBuffer picture{side, side, std::vector<Color32>(size_t(side) * side)};
  for (int y = 0; y < side; ++y)
    for (int x = 0; x < side; ++x) {
      // From the picture's middle to the pixel's centre: at a side of 512, the first pixel is at
      // -255.5 both ways.
      const Vec2 p = Vec2(x, y) + .5f - Vec2(float(side) / 2);
      // The angle to the nearest multiple of 30 degrees, which is what repeats one beam twelve
      // times. 35 degrees becomes 5, or about .09 radians, and lies within a beam; 45 becomes 15
      // either way and lies between two.
      const float angle = std::remainder(std::atan2(p.y, p.x), std::numbers::pi_v<float> / 6);
      const float length = glm::length(p) / float(side);
      // Lengths are parts of the side, so an edge's middle is at .5 and a corner at about .707. A
      // limit of .7 therefore cuts off only the corners.
      const bool shows = rays ? length < .25f || (length < .5f && std::abs(angle) < .13f) : length < .7f;
      if (shows) picture.pixels[size_t(y) * side + x] = {255, 255, 255, 128};
    }
  for (auto _ : state) benchmark::DoNotOptimize(FindShowingPart(picture, 8, 2));
}

BENCHMARK_CAPTURE(FindShowing, Rays, 512, true)->Name("Picture/ShowingRays")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FindShowing, Full, 1024, false)->Name("Picture/ShowingFull")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace nuvo
