/*
 * Builds a small glTF binary in memory and checks how Bundle::Parse turns it into a mesh, which
 * damage it refuses, and how LoadBundle names, fetches and keeps a bundle. SleeveFile assembles
 * the model and applies a JSON Patch to it, so a test can spoil one value while the rest stays
 * whole. Downloads come from a LoopbackServer, and the tests run frames until a load is done.
 */
#include <gmock/gmock.h>

#include "engine/platform/Folders.h"
#include "engine/platform/Http.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/BundleCache.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"

namespace nuvo {
namespace {

// Copies the values as they lie in memory, so T must be a plain type and the machine
// little-endian, as glTF data are.
template <class T>
std::string Bytes(std::initializer_list<T> values) {
  return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

/// A glTF binary of that JSON text and those data.
std::string Glb(std::string text, const std::string& data) {
  // Chunks fill whole groups of four bytes. The unsigned size wraps, so -size % 4 is the padding
  // missing: 3 for 5 bytes, 0 for 8. `data` is not padded here and must come in fours. The 28
  // below is the 12-byte file header and two chunk headers of 8.
  text.append(-text.size() % 4, ' ');
  const uint32_t textSize = text.size(), dataSize = data.size();
  return "glTF" + Bytes<uint32_t>({2, 28 + textSize + dataSize, textSize}) + "JSON" + text + Bytes({dataSize}) +
         std::string("BIN\0", 4) + data;
}

/// One triangle whose second corner follows the bone "Arm", which rests at x = 1, and has a morph. `patch` is JSON
/// Patch.
std::string SleeveFile(std::string_view patch = "[]") {
  // The order matters: accessors 0 to 6 and the image refer to these views by index. The second
  // vertex has joint 1, the Arm, whose inverse bind matrix takes away its rest position.
  const std::string views[] = {Bytes<float>({0, 0, 0, 2, 0, 0, 0, 1, 0}),
                               Bytes<float>({0, 1, 1, 1, 0, .25f}),
                               Bytes<uint8_t>({0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0}),
                               Bytes<uint8_t>({255, 0, 0, 0, 255, 0, 0, 0, 255, 0, 0, 0}),
                               Bytes<uint32_t>({0, 1, 2}),
                               Bytes<Mat4>({Mat4(1), glm::translate(Mat4(1), {-1, 0, 0})}),
                               Bytes<float>({0, 0, 0, 1, 0, 0, 0, 0, 0}),
                               EncodePng({1, 2, {{1, 2, 3, 4}, {5, 6, 7, 8}}})};
  Json json = ParseJson(R"({"asset": {"version": "2.0"},
      "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"},
                    {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2"},
                    {"bufferView": 2, "componentType": 5121, "count": 3, "type": "VEC4"},
                    {"bufferView": 3, "componentType": 5121, "count": 3, "type": "VEC4", "normalized": true},
                    {"bufferView": 4, "componentType": 5125, "count": 3, "type": "SCALAR"},
                    {"bufferView": 5, "componentType": 5126, "count": 2, "type": "MAT4"},
                    {"bufferView": 6, "componentType": 5126, "count": 3, "type": "VEC3"}],
      "meshes": [{"name": "sleeve", "primitives": [{"indices": 4, "material": 0, "targets": [{"POSITION": 6}],
                  "attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}}]}],
      "nodes": [{"mesh": 0, "skin": 0}, {"name": "Hip"}, {"name": "Arm"}],
      "skins": [{"joints": [1, 2], "inverseBindMatrices": 5}],
      "images": [{"bufferView": 7, "mimeType": "image/png"}], "textures": [{"source": 0}],
      "materials": [{"name": "cloth", "extras": {"shader": "Toon", "textures": {"_PrintTex": 0, "_Spare": null}}}]})");
  std::string data;
  for (const std::string& view : views) {
    // The offset is taken before the view is appended, and the length leaves out the padding that
    // brings the next view to a multiple of four.
    json["bufferViews"].push_back({{"buffer", 0}, {"byteOffset", data.size()}, {"byteLength", view.size()}});
    data += view + std::string(-view.size() % 4, '\0');
  }
  json["buffers"].push_back({{"byteLength", data.size()}});
  // Patched last, when bufferViews and buffers are filled in, so that a patch can reach them too.
  return Glb(JsonText(json.patch(ParseJson(patch))), data);
}

class BundleTest : public EngineTest {
 protected:
  std::shared_ptr<BundleLoad> Load(const std::string& address, int version = 1) {
    const auto load = LoadBundle(address, version);
    EXPECT_FALSE(load->IsDone());
    // The comma operator first waits up to 50 ms for HTTP, which keeps the loop from spinning, and
    // then yields whether the load is done.
    EXPECT_TRUE(RunUntil([&] { return WaitForHttp(std::chrono::milliseconds(50)), load->IsDone(); }));
    return load;
  }
};

TEST_F(BundleTest, AMeshArrivesInTheGamesSpaceAndFollowsBonesOfItsNames) {
  const auto doll = Build(R"({"children": [{"name": "Arm", "position": [-1, 0, 0]}]})");
  const auto sleeve = Bundle::Parse(SleeveFile())->InstantiateMainMesh();
  // Coming from glTF, x is mirrored and v runs the other way: .25 becomes .75. Mirroring alone
  // would turn the triangle's face round, so two of its corners are swapped.
  EXPECT_EQ(sleeve->mesh->uvs[2], Vec2(0, .75f));
  EXPECT_EQ(sleeve->mesh->indices, std::vector<uint32_t>({0, 2, 1}));
  EXPECT_TRUE(sleeve->SharedMaterial()->HasProperty("_Spare"));
  EXPECT_EQ(sleeve->SharedMaterial()->GetTexture("_PrintTex")->Pixels()[1], Color32({5, 6, 7, 8}));
  EXPECT_EQ(sleeve->OwnMaterial()->name, "cloth(Clone)");

  auto distanceOf = [&](int vertex, Vec3 point) { return glm::distance(sleeve->Bake()->positions[vertex], point); };
  // The steps below build on one another. Vertex 1 rests at x = 2, mirrored to -2, which is 1
  // beyond the Arm at -1. Turning the Arm by 90 degrees swings that offset from (-1, 0) to (0,
  // -1), hence (-1, -1). Half of the morph lengthens the offset to 1.5, hence (-1, -1.5).
  sleeve->BindBones(*doll);
  EXPECT_LT(distanceOf(1, {-2, 0, 0}), 1e-5);
  doll->FindChild("Arm")->SetLocalEuler({0, 0, 90});
  EXPECT_LT(distanceOf(1, {-1, -1, 0}), 1e-5);
  sleeve->SetMorphPercent(0, 50);
  EXPECT_LT(distanceOf(1, {-1, -1.5f, 0}), 1e-5);
  doll->SetPosition({0, 0, 4});
  EXPECT_LT(distanceOf(2, {0, 1, 4}), 1e-5) << "the missing hip is the doll's own node";
}

TEST_F(BundleTest, DamagedFilesAreRefused) {
  const std::pair<const char*, const char*> faults[] = {
      {"/accessors/0/count", "400"},
      {"/accessors/1/count", "2"},
      {"/accessors/0/bufferView", "99"},
      {"/accessors/4/bufferView", "1"},
      {"/bufferViews/7/byteLength", "100000"},
      {"/skins/0/joints", "[1]"},
      {"/images/0", R"({"uri": "../secret.png"})"},
      {"/images/0/bufferView", "0"},
      {"/textures/0/source", "3"},
      {"/materials/0/extras/shader", R"("Velvet")"},
  };
  // Every refusal says why, after the colon of "not a glTF binary: " or in words of its own.
  const auto expectRefused = [](const std::string& file, const std::string& what) {
    try {
      Bundle::Parse(file);
      ADD_FAILURE() << what << " was taken";
    } catch (const std::runtime_error& error) {
      EXPECT_FALSE(std::string_view(error.what()).ends_with(": ")) << what << ": " << error.what();
    }
  };
  for (const auto& [path, value] : faults)
    expectRefused(SleeveFile(fmt::format(R"([{{"op": "replace", "path": "{}", "value": {}}}])", path, value)), path);
  const std::string whole = SleeveFile();
  for (size_t length = 0; length < whole.size(); length += 7)
    expectRefused(whole.substr(0, length), fmt::format("{} bytes", length));

  // Text that nests deeper than any model would overflow the reader's stack: it never gets there.
  const std::string deep = std::string(20'000, '[') + std::string(20'000, ']');
  const std::string nested = Glb(R"({"asset": {"version": "2.0"}, "extras": )" + deep + "}", "data");
  EXPECT_THAT([&] { Bundle::Parse(nested); }, testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("deeper")));
  // Brackets inside a string are not nesting, so this file must be taken.
  EXPECT_TRUE(Bundle::Parse(Glb(R"({"asset": {"version": "2.0"}, "extras": {"a": "[[[[[[[["}})", "data")));
}

// A bundle's name in the log ("gave up waiting for the bundle ...") is cut at 200 characters, after a known token is
// masked whole.
TEST_F(BundleTest, TheNameOfABundleCutsAKnownTokenOnlyAfterItIsMasked) {
  const std::string token = "TOK-bundle-7f3a9c-S5e1dQ";
  Log::HideSecret(token);
  LoopbackServer server;
  const std::string start = server.Url("/?token=");
  // The letters fill the address up to 194 characters, so a cut at 200 made before masking would
  // leave the token's first six in sight. Masked first, the address ends in three stars at 197 and
  // needs no cut.
  const auto load = LoadBundle(start + std::string(200 - 6 - start.size(), 'a') + token, 1);
  EXPECT_THAT(load->bound.what, testing::EndsWith("aaa***"));
  EXPECT_TRUE(RunUntil([&] { return WaitForHttp(std::chrono::milliseconds(50)), load->IsDone(); }));
  TakeErrors();
  for (const std::string& line : logged) EXPECT_THAT(line, testing::Not(testing::HasSubstr("TOK-b"))) << line;
}

TEST_F(BundleTest, DownloadsAreKeptByVersionWhileTheyAreSound) {
  LoopbackServer server;
  server.On("/sleeve", {.body = SleeveFile()});
  server.On("/garbage", {.body = "<html>"});
  // Gives the number of requests so far; when it stays the same, the kept copy was used. Version 2
  // is fetched separately, and a copy cut to 100 bytes must be noticed and fetched again.
  auto requestsAfter = [&](int version) {
    EXPECT_TRUE(Load(server.Url("/sleeve"), version)->bundle);
    return server.Requests().size();
  };
  EXPECT_EQ(requestsAfter(1), 1u);
  EXPECT_EQ(requestsAfter(1), 1u);
  EXPECT_EQ(requestsAfter(2), 2u);
  for (const auto& file : std::filesystem::directory_iterator(CacheFolder() / "bundles"))
    std::filesystem::resize_file(file, 100);
  EXPECT_EQ(requestsAfter(2), 3u);
  ClearBundleCache();
  EXPECT_EQ(requestsAfter(2), 4u);

  const std::string local = DataFolder() / "sleeve.glb";
  // `local` does not exist yet, so it fails like the others, with an error and no bundle. Once the
  // file is written the same address loads, so a failure must not be remembered.
  for (const std::string& address : {server.Url("/garbage"), server.Url("/missing"), local}) {
    const auto load = Load(address);
    EXPECT_FALSE(load->bundle || load->error.empty()) << address;
  }
  WriteFileAtomically(local, SleeveFile());
  EXPECT_TRUE(Load(local)->bundle && Load("file://" + local)->bundle);
}

}  // namespace
}  // namespace nuvo
