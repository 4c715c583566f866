/*
 * Checks the baked catalogue, models and clips against each other through the engine's own
 * loading, posing and ray casting. Rows supplies the catalogue, Bundles opens the files a row
 * names, and Wear puts a row's model on the doll's skeleton. Pose then moves that skeleton to a
 * point in a clip, after which the worn mesh or a bone can be measured. The content has to be
 * baked beforehand, as nothing here bakes it.
 */
#include "engine/input/Colliders.h"
#include "engine/motion/ClipPlayer.h"
#include "engine/render/Bounds.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Bundle.h"
#include "engine/resources/Resources.h"
#include "tests/support/EngineTest.h"
#include "tools/bake/Job.h"

namespace nuvo {
namespace {

/// The baked wardrobe, read as the game reads it.
class BakedWardrobe : public EngineTest {
 protected:
  // Joins the rows of all catalogue files, so that ids can be compared across files and not just
  // within one.
  static std::vector<Json> Rows() {
    std::vector<Json> rows;
    for (const std::string& file : Resources::List("Catalogue", ".json")) {
      for (const Json& row : ParseJson(*Resources::Read(file, {".json"}))) rows.push_back(row);
    }
    return rows;
  }

  /// One for each of the row's paths of that kind.
  static std::vector<std::shared_ptr<Bundle>> Bundles(const Json& row, std::string_view kind) {
    std::vector<std::shared_ptr<Bundle>> bundles;
    for (const Json& asset : row["assets"]) {
      if (asset["id"] != kind) continue;
      const auto file = Resources::DefaultFolder() / "StreamingAssets/assetbundles_android/models" /
                        asset["value"].get<std::string>();
      bundles.push_back(Bundle::Parse(bake::ReadFile(file)));
    }
    return bundles;
  }

  // Wears the first model of the row. An unknown id throws, and so does a row without a model,
  // through at(0).
  Ref<SkinnedMeshRenderer> Wear(std::string_view id) {
    for (const Json& row : Rows()) {
      if (row["id"] != id) continue;
      const Ref<SkinnedMeshRenderer> worn = Bundles(row, "Model").at(0)->InstantiateMainMesh(&*doll);
      worn->BindBones(*doll);
      return worn;
    }
    throw std::runtime_error("no such item");
  }

  // Sets the doll to a share of the clip's length, 0 being its start and 1 its end, and samples at
  // once so that no frame has to pass. The player is reused between calls. A clip that cannot be
  // played fails the test but ends only this function.
  void Pose(const std::string& clip, float share) {
    const Ref<ClipPlayer> player = doll->GetOrAdd<ClipPlayer>();
    player->folder = "Clips";
    ASSERT_TRUE(player->Play(clip)) << clip;
    player->Find(clip)->time = share * player->Find(clip)->Length();
    player->Sample();
  }

  // The skeleton's root is named here, and the test of the spin finds it by that name.
  Ref<Node> doll = Build(R"({"children": [{"template": "ModelPrefabs/skeleton", "name": "Bip001"}]})");
};

TEST_F(BakedWardrobe, EveryRowMatchesItsBundlesAndTheSkeleton) {
  std::set<std::string> ids;
  for (const Json& row : Rows()) {
    const std::string id = row["id"];
    SCOPED_TRACE(id);
    EXPECT_TRUE(ids.insert(id).second);
    const auto materials = Bundles(row, "Material"), icons = Bundles(row, "Icon");
    // The last material bundle must hold as many materials as the row has material paths: with
    // three paths, three.
    if (!materials.empty()) EXPECT_EQ(materials.back()->materials.size(), materials.size());
    for (const auto& icon : icons) EXPECT_TRUE(icon->MainTexture());
    if (id.starts_with("dressup") && !id.starts_with("dressup_boy_hair")) EXPECT_FALSE(icons.empty());
    for (const auto& model : Bundles(row, "Model")) {
      // Each submesh is drawn with a material of its own, so the numbers have to match.
      EXPECT_EQ(model->MainMesh()->submeshes.size(), materials.size());
      for (const std::string& bone : model->MainMesh()->boneNames) EXPECT_TRUE(Node::Find(bone)) << bone;
      // The game finds these meshes by a word in their ids.
      const std::string category = row["category"];
      // Checked both ways: an id containing "glass" must belong to a category ending in Glasses,
      // and such a category must have the word in its ids.
      for (const auto& [word, owner] :
           {std::pair{"head", "Head"}, {"body_", "Body"}, {"eyeshadow", "EyeShadow"}, {"glass", "Glasses"}}) {
        EXPECT_EQ(id.find(word) != id.npos, category.ends_with(owner)) << word;
      }
    }
  }
  // Fails if no rows were read, in which case the loop above would have checked nothing.
  EXPECT_TRUE(ids.contains("hairsalon_hair_item_010_8"));
}

// Shoots a ray at the head from in front, at z = 1 towards negative z, and compares the texture
// coordinate it hits. Her left lies at negative x and at higher u: the left eye at x = -0.08 has u
// = 0.595, the right cheek at x = 0.082 has 0.2617. A mirrored or shifted layout therefore misses
// the tolerance of 0.012.
TEST_F(BakedWardrobe, TheFaceIsLaidOutWhereTheToolsLookForIt) {
  const Ref<MeshCollider> face = Node::Create("Face")->Add<MeshCollider>();
  face->mesh = Instantiate("ModelPrefabs/head_mesh")->Get<SkinnedMeshRenderer>()->mesh;
  const struct {
    const char* name;
    Vec2 onHead, uv;
  } kFeatures[] = {{"forehead", {0.06, 1.573}, {0.3086, 0.8652}},
                   {"under her left eye", {-0.08, 1.42}, {0.595, 0.71}},
                   {"nose", {0.001, 1.413}, {0.4277, 0.7012}},
                   {"right cheek", {0.082, 1.39}, {0.2617, 0.60}},
                   {"chin", {-0.003, 1.343}, {0.4375, 0.409}}};
  for (const auto& feature : kFeatures) {
    const std::optional<RayHit> hit = face->Raycast({Vec3(feature.onHead, 1), Vec3(0, 0, -1)});
    ASSERT_TRUE(hit) << feature.name;
    EXPECT_LT(distance(hit->uv, feature.uv), 0.012f) << feature.name;
  }
}

// Tools aim at the bind pose, so paint lands under them only if she holds it.
TEST_F(BakedWardrobe, WhatIsPaintedRestsInItsBindPose) {
  for (const auto& [id, clip] : {std::pair{"model_basic_001_girl_head_001", "girl/face_stay"},
                                 {"model_basic_001_girl_eyeshadow_001", "girl/face_closeeyes"}}) {
    const Ref<SkinnedMeshRenderer> worn = Wear(id);
    Pose(clip, 1);
    const MeshRenderer::Pose pose = worn->CurrentPose();
    for (size_t i = 0; i < pose.positions.size(); ++i) {
      // The skinned vertex in world space is compared with the unskinned one, so bones and node
      // transforms together must change nothing.
      ASSERT_LT(distance(Vec3(pose.toWorld * Vec4(pose.positions[i], 1)), worn->mesh->positions[i]), 0.001f) << id;
    }
  }
}

// Samples each clip at 21 points, 5 % apart. The lowest point of the body may never sink below
// -0.006, but the upper limit holds only at the first and last steps, so a clip may jump in
// between. The girl's body is used for the boy's clips too.
TEST_F(BakedWardrobe, NoClipSinksTheFeetIntoTheFloorOrLeavesThemInTheAir) {
  const Ref<SkinnedMeshRenderer> body = Wear("model_basic_001_girl_body_001");
  for (const char* folder : {"Clips/girl", "Clips/boy", "Clips/gym_girl"}) {
    const std::vector<std::string> clips = Resources::List(folder, ".json");
    ASSERT_FALSE(clips.empty());
    for (const std::string& path : clips) {
      for (int step = 0; step <= 20; ++step) {
        // Drops the leading "Clips/", which the player adds again as its folder.
        Pose(path.substr(path.find('/') + 1), step / 20.f);
        const float sole = body->CurrentPose().bounds.min.y;
        EXPECT_GT(sole, -0.006f) << path << " at step " << step;
        if (step % 20 == 0) EXPECT_LT(sole, 0.012f) << path;
      }
    }
  }
}

TEST_F(BakedWardrobe, ASpinTurnsAllOfHerAtAnEvenPace) {
  for (const auto& [share, degrees] :
       std::vector<std::pair<float, float>>{{0.0625f, 22.5f}, {0.5f, 180}, {0.875f, 315}}) {
    Pose("gym_girl/spin", share);
    const float yaw = doll->FindChild("Bip001")->LocalEuler().y;
    // Folding the angle to 0 to 180 makes the direction of the spin irrelevant and brings values
    // on either side of a full turn together. At 0.875 the turn is 315 degrees, which folds to 45,
    // as does a yaw of 45.
    EXPECT_NEAR(std::min(yaw, 360 - yaw), std::min(degrees, 360 - degrees), 1) << share;
  }
}

}  // namespace
}  // namespace nuvo
