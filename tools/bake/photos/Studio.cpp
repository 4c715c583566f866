/*
 * Keeps one doll in a running engine and turns her into bitmaps. Dress replaces the doll and puts
 * baked meshes and paint on her; SetSkin, Pose, Gather and Squash then change that doll, and
 * Photograph captures her through a camera made for the one picture. Dress must therefore come
 * before all the others, and what they change on the doll ends with the next Dress.
 */
#include "tools/bake/photos/Studio.h"

#include <algorithm>
#include <stdexcept>

#include "engine/motion/ClipPlayer.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Context.h"
#include "engine/resources/Bundle.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace nuvo::bake {
namespace {

// The camera stands kDistance from the middle of the picture; kMargin leaves 8% more room than the
// doll needs when the span is measured.
constexpr float kDistance = 5, kMargin = 1.08f;

}  // namespace

Studio::Studio(const fs::path& content, const fs::path& baked)
    : bundles_(baked / kBundleFolder), engine_({.extraContent = {baked}}) {
  for (const fs::path& file : Plan{.content = content}.Files("wardrobe/items", ".jsonc")) {
    std::ranges::move(ReadItems(file), std::back_inserter(items_));
  }
}

// The context belongs to this thread, and the next studio may be on another.
Studio::~Studio() { gl::ReleaseContext(); }

void Studio::Dress(const std::vector<std::string>& ids) {
  if (doll_) doll_->DestroyNow();
  engine_.Step();
  doll_ = Node::Create("Doll");
  // The skeleton has to be in place before the loop, where BindBones ties each mesh to the doll's
  // bones.
  Instantiate("ModelPrefabs/skeleton", &*doll_)->name = "Bip001";
  for (const std::string& id : ids) {
    const auto item = std::ranges::find(items_, id, &Item::id);
    if (item == items_.end()) throw std::runtime_error("no item is named \"" + id + "\"");
    // An item with a texture has no mesh of its own here. It changes a material already worn, so
    // it throws if the mesh it needs comes later in `ids` or not at all.
    if (item->settings.contains("texture")) {
      Paint(*item);
      continue;
    }
    const auto worn = Bundle::Parse(ReadFile(bundles_ / item->ModelPath()))->InstantiateMainMesh(&*doll_);
    worn->materials = Bundle::Parse(ReadFile(bundles_ / item->MaterialPath()))->materials;
    worn->BindBones(*doll_);
  }
}

void Studio::Paint(const Item& item) {
  const auto picture = Bundle::Parse(ReadFile(bundles_ / item.MaterialPath()))->materials.at(0)->MainTexture();
  if (!item.settings["texture"].contains("layout")) return MaterialOf("eyeshadow").SetTexture("_MainTex", picture);
  Material& face = MaterialOf("head");
  // Takes _DetailTex3 while that is empty and otherwise _DetailTex1, so two such paints can lie on
  // one face; a third replaces the second.
  face.SetTexture(face.GetTexture("_DetailTex3") ? "_DetailTex1" : "_DetailTex3", picture);
}

// For "001" this loads Skin/head_001 and Skin/body_001. Both parts must be worn, or MaterialOf
// throws.
void Studio::SetSkin(const std::string& number) {
  for (const std::string part : {"head", "body"})
    MaterialOf(part).SetTexture("_MainTex", Resources::Load<Texture>("Skin/" + part + "_" + number));
}

// The first mesh that matches wins, and only its first material is returned.
Material& Studio::MaterialOf(std::string_view word) {
  for (const Ref<MeshRenderer>& worn : doll_->GetAllInChildren<MeshRenderer>())
    if (worn->Name().find(word) != std::string::npos) return *worn->materials.at(0);
  throw std::runtime_error("she wears no " + std::string(word));
}

void Studio::Pose(const std::string& clip, float share) {
  const Ref<ClipPlayer> player = doll_->GetOrAdd<ClipPlayer>();
  player->folder = "Clips";
  if (!player->Play(clip)) throw std::runtime_error("no clip is named \"" + clip + "\"");
  ClipState& state = *player->Find(clip);
  // A share of 0.5 in a clip of 2 seconds sets the time to 1 second. Sample then applies it
  // without waiting for an engine step.
  state.time = share * state.Length();
  player->Sample();
}

void Studio::Gather(float distance) {
  for (const Ref<MeshRenderer>& worn : doll_->GetAllInChildren<MeshRenderer>()) {
    // With a distance of 1, x = 3 becomes 2 and x = -3 becomes -2. The vertices themselves change,
    // so a second call adds to the first, and the bounds have to be measured again.
    for (Vec3& position : worn->mesh->positions) position.x -= std::copysign(distance, position.x);
    worn->mesh->MeasureBounds();
  }
}

// Sets the scale instead of multiplying it, so calls do not add up.
void Studio::Squash(float height) { doll_->SetLocalScale({1, height, 1}); }

Bitmap Studio::Photograph(const Shot& shot) {
  // With no turn and no tilt the camera stands at z = +5 and looks back along -z.
  const Quat view = FromEuler({shot.tilt, 180 - shot.turn, 0});
  Vec3 middle(0, shot.middle, 0);
  float span = shot.span;
  if (span == 0) {
    Bounds seen;
    for (const Ref<MeshRenderer>& worn : doll_->GetAllInChildren<MeshRenderer>()) {
      // Measured along the camera's own axes, so that the extents are those of the picture at this
      // turn and tilt.
      for (const Vec3 position : worn->CurrentPose().positions) seen.Add(inverse(view) * position);
    }
    middle = view * ((seen.min + seen.max) / 2.f);
    // The width is converted to the height it calls for: something 0.4 wide and 0.2 high in a
    // square picture gives 1.08 * 0.4 = 0.432.
    span = kMargin * std::max(seen.max.y - seen.min.y, (seen.max.x - seen.min.x) * shot.size.y / shot.size.x);
  }
  const Ref<Node> tripod = Node::Create("Camera");
  tripod->SetRotation(view);
  tripod->SetPosition(middle - view * Vec3(0, 0, kDistance));
  const Ref<Camera> camera = tripod->Add<Camera>();
  // The angle that shows exactly `span` at kDistance: a span of 10 gives 2 * atan(5 / 5) = 90
  // degrees.
  camera->fieldOfView = glm::degrees(2 * std::atan(span / 2 / kDistance));
  camera->nearClip = 1;
  camera->outlineScale = shot.outline;
  const PixelBuffer picture = camera->Capture(shot.size.x, shot.size.y, true)->StraightPixels();
  tripod->DestroyNow();

  Bitmap bitmap{picture.width, picture.height};
  // The rows are copied in reverse, because a Bitmap starts with its top row.
  for (int y = picture.height - 1; y >= 0; --y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color32 pixel = picture.At(x, y);
      bitmap.rgba.insert(bitmap.rgba.end(), {pixel.r, pixel.g, pixel.b, pixel.a});
    }
  }
  return bitmap;
}

}  // namespace nuvo::bake
