#include "engine/render/CameraPass.h"

#include <algorithm>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/FillCount.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/ScreenPass.h"
#include "engine/render/gl/Surfaces.h"
#include "engine/scene/Node.h"

// Meshes cover a small part of the picture, so only that part is drawn with smoothing: into a layer of its own, which
// is then laid over whatever lies wholly behind them. What may be in front of them is drawn twice, in the layer and
// around it.
namespace nuvo {
namespace {

constexpr int kSamples = 4;
/// The layer's pixels that the software renderer has time for in a frame.
constexpr float kSupersampledBudget = 1.15e6f;
/// Layers are made in steps of this, so that a moving doll does not need a new one every frame.
constexpr int kLayerStep = 64;

struct Layers {
  gl::Target sampled, plain;
};

/// Either a flat renderer or a blended surface.
struct Blended {
  FlatRenderer* flat;
  gl::Surface surface;
  int order;
  float queue, depth, nearestDepth;
  PixelRect area;
};

/// An opaque surface, where it lies on the picture, and how far back it reaches.
struct Opaque {
  gl::Surface surface;
  PixelRect area;
  float farthestDepth;
};

struct DrawList {
  std::vector<Opaque> opaque;
  std::vector<Blended> blended;
  PixelRect meshArea;
  float farthestMeshDepth = -INFINITY;
};

/// The nearest and farthest depth of a box.
Vec2 DepthRange(const Bounds& box, const Viewpoint& view) {
  const float center = view.DepthOf(box.Center()), reach = glm::dot(box.Size() / 2.f, glm::abs(view.forward));
  return {center - reach, center + reach};
}

void AddMesh(MeshRenderer& renderer, const Viewpoint& view, DrawList& list) {
  const auto materials = renderer.SharedMaterials();
  if (!renderer.mesh || renderer.mesh->submeshes.empty() || materials.empty() || !renderer.MayShowIn(view)) return;
  const MeshRenderer::Pose pose = renderer.CurrentPose();
  if (view.Cover(pose.bounds).Empty()) return;

  const Vec2 depths = DepthRange(pose.bounds, view);
  const std::vector<Mesh::Submesh>& submeshes = renderer.mesh->submeshes;
  const FillKind kind = dynamic_cast<SkinnedMeshRenderer*>(&renderer) ? FillKind::Doll : FillKind::Room;
  for (size_t k = 0; k < materials.size(); ++k) {
    const Material* material = materials[k].get();
    if (!material) continue;
    gl::Surface surface{
        renderer.mesh.get(), submeshes[std::min(k, submeshes.size() - 1)], material, pose.positions, pose.normals,
        pose.toWorld};
    surface.kind = kind;
    const PixelRect area = gl::CoveredPixels(surface, view);
    if (area.Empty()) continue;
    if (material->GetShader().IsBlended()) {
      list.blended.push_back({nullptr, surface, renderer.sortingOrder, material->GetFloat("_Queue"),
                              view.DepthOf(pose.bounds.Center()), depths.x, area});
    } else {
      list.opaque.push_back({surface, area, depths.y});
      list.meshArea = Union(list.meshArea, area);
      list.farthestMeshDepth = std::max(list.farthestMeshDepth, depths.y);
    }
  }
}

void AddFlat(FlatRenderer& renderer, const Viewpoint& view, DrawList& list) {
  const Bounds bounds = renderer.WorldBoundsFrom(view);
  const PixelRect area = view.Cover(bounds);
  if (area.Empty() || renderer.GetNode().GetInParents<CameraOverlay>()) return;
  list.blended.push_back(
      {&renderer, {}, renderer.sortingOrder, 0, view.DepthOf(bounds.Center()), DepthRange(bounds, view).x, area});
}

DrawList Collect(const Camera& camera, const Viewpoint& view) {
  DrawList list;
  for (Renderer* renderer : Renderer::AllEnabled()) {
    if (!camera.Sees(renderer->GetNode())) continue;
    if (auto* mesh = dynamic_cast<MeshRenderer*>(renderer)) AddMesh(*mesh, view, list);
    if (auto* flat = dynamic_cast<FlatRenderer*>(renderer)) AddFlat(*flat, view, list);
  }
  std::ranges::stable_sort(list.blended, {},
                           [](const Blended& item) { return std::tuple(item.order, item.queue, -item.depth); });
  return list;
}

bool Overlap(PixelRect a, PixelRect b) { return !Intersection(a, b).Empty(); }

struct Split {
  std::vector<Blended> behind, inFront;
};

/// Splits off what can be drawn under the meshes' layer, once and at the target's scale: a picture that lies behind
/// every opaque surface sharing its pixels (a mesh, whose edges want the layer, only if behind all of them), and that
/// nothing still to be drawn in front of the layer came before and covers.
Split SplitByDepth(const DrawList& list) {
  Split split;
  for (const Blended& item : list.blended) {
    const bool hidden = std::ranges::all_of(list.opaque, [&](const Opaque& opaque) {
      return item.nearestDepth > (item.flat ? opaque.farthestDepth : list.farthestMeshDepth) ||
             (item.flat && !Overlap(opaque.area, item.area));
    });
    const bool under =
        std::ranges::any_of(split.inFront, [&](const Blended& in) { return Overlap(in.area, item.area); });
    (hidden && !under ? split.behind : split.inFront).push_back(item);
  }
  return split;
}

void DrawBlended(std::span<const Blended> items, const Viewpoint& view, Batcher::Depth depth) {
  Batcher batcher(view, depth);
  for (const Blended& item : items) {
    if (item.flat) {
      item.flat->Draw(batcher);
    } else {
      batcher.Flush();
      gl::SetEnabled(GL_DEPTH_TEST, depth == Batcher::Depth::Tested);
      gl::DrawSurface(item.surface, view);
    }
  }
}

void DrawScene(const DrawList& list, std::span<const Blended> blended, const Viewpoint& view) {
  gl::ClearDepth(1);
  glEnable(GL_DEPTH_TEST);
  // A doll is put together from her body out, each garment over what she has on, so the last made covers the first:
  // drawn newest first, much of what is hidden fails the depth test before it is shaded. Where two are as near, the
  // newest still wins, as it did drawn last.
  // The layer goes to the drawing threads whole, as its target is left, never in parts: a first part whose drawing
  // ends just as the next target's begins is where Debian 12's llvmpipe frees that part's fence while its last
  // drawing thread still holds it, which damages the heap (docs/faults.md, "A fence freed while it is signalled").
  glDepthFunc(GL_LESS);
  for (size_t k = list.opaque.size(); k-- > 0;) gl::DrawSurface(list.opaque[k].surface, view);
  glDepthFunc(GL_LEQUAL);
  for (const Opaque& opaque : list.opaque) gl::DrawOutline(opaque.surface, view);
  DrawBlended(blended, view, Batcher::Depth::Tested);
}

/// How many times finer than the target the layer is; 0 if there is no time for a layer.
float LayerScale(PixelRect area, Smoothing smoothing) {
  if (smoothing == Smoothing::Multisampled) return 1;
  for (const float scale : {2.f, 1.75f, 1.5f, 1.25f})
    if (float(area.width * area.height) * scale * scale <= kSupersampledBudget) return scale;
  return 0;
}

void MakeRoom(gl::Target& layer, IVec2 needed, int samples) {
  const bool fits = glm::all(glm::lessThanEqual(needed, layer.size));
  const IVec2 size = (needed / kLayerStep + 1) * kLayerStep;
  if (!fits || layer.size.x * layer.size.y > 2 * size.x * size.y) layer.Resize(size, samples);
}

/// Leaves the picture of the area in the first `used` pixels of the answer.
const gl::Target& DrawLayer(const DrawList& list, std::span<const Blended> blended, const Viewpoint& view, IVec2 used,
                            Smoothing smoothing) {
  const bool multisampled = smoothing == Smoothing::Multisampled;
  Layers& layers = gl::PerContext<Layers>();
  MakeRoom(layers.plain, used, 0);
  if (multisampled) MakeRoom(layers.sampled, used, kSamples);
  (multisampled ? layers.sampled : layers.plain).Clear(Color::Clear());
  glViewport(0, 0, used.x, used.y);
  DrawScene(list, blended, view.Zoomed(list.meshArea, used));
  if (multisampled) layers.sampled.CopyTo(layers.plain, used);
  return layers.plain;
}

/// What the camera sees of the world, with the meshes' layer if there is one, which is drawn first: its drawing then
/// goes on while what lies behind it is set up, and is done by the time it is laid over the target.
struct World {
  DrawList list;
  Split split;
  const gl::Target* layer = nullptr;
  IVec2 used;
};

World DrawWorldLayer(const Camera& camera, const Viewpoint& view, Smoothing smoothing) {
  const fill::Scope room(FillKind::Room);
  World world{Collect(camera, view)};
  world.split = SplitByDepth(world.list);
  const float scale = LayerScale(world.list.meshArea, smoothing);
  if (world.list.opaque.empty() || scale == 0) return world;
  world.used = glm::round(Vec2(world.list.meshArea.width, world.list.meshArea.height) * scale);
  world.layer = &DrawLayer(world.list, world.split.inFront, view, world.used, smoothing);
  return world;
}

void DrawWorld(const World& world, const Viewpoint& view, const gl::Target& target) {
  const fill::Scope room(FillKind::Room);
  const auto& [behind, inFront] = world.split;
  const PixelRect area = world.list.meshArea;
  DrawBlended(behind, view, Batcher::Depth::Ignored);
  if (world.list.opaque.empty()) return;
  if (!world.layer) return DrawScene(world.list, inFront, view);

  std::vector<Blended> around;
  std::ranges::copy_if(inFront, std::back_inserter(around),
                       [&](const Blended& item) { return Intersection(item.area, area) != item.area; });
  target.Bind();
  gl::Composite(*world.layer, world.used, area);
  target.Bind();
  if (around.empty()) return;
  gl::ClearDepth(1);
  gl::ClearDepth(0, area);  // Keeps them out of the area, where the layer has them already.
  DrawBlended(around, view, Batcher::Depth::Tested);
}

void DrawOverlays(std::span<CameraOverlay* const> overlays, const Viewpoint& view) {
  for (CameraOverlay* overlay : overlays) {
    const fill::Scope kind(overlay->DrawOrder() < 0 ? FillKind::Room : FillKind::Interface);
    Batcher batcher(view, Batcher::Depth::Ignored);
    Guarded(overlay->Name(), [&] { overlay->Draw(batcher); });
  }
}

}  // namespace

Smoothing LiveSmoothing() { return gl::IsSoftwareRenderer() ? Smoothing::Supersampled : Smoothing::Multisampled; }

void DrawCamera(Camera& camera, const gl::Target& target, std::optional<Color> background, Smoothing smoothing) {
  const Viewpoint view = camera.ViewpointFor(target.size);
  const World world = DrawWorldLayer(camera, view, smoothing);
  background ? target.Clear(*background) : target.Bind();

  std::vector<CameraOverlay*> overlays = CameraOverlay::AllEnabled();
  std::erase_if(overlays, [&](const CameraOverlay* overlay) { return !overlay->IsDrawnBy(camera); });
  std::ranges::stable_sort(overlays, {}, &CameraOverlay::DrawOrder);
  const auto firstInFront = std::ranges::lower_bound(overlays, 0, {}, &CameraOverlay::DrawOrder);

  DrawOverlays({overlays.begin(), firstInFront}, view);
  DrawWorld(world, view, target);
  DrawOverlays({firstInFront, overlays.end()}, view);
  for (const CameraEffect* effect : camera.GetNode().GetAll<CameraEffect>())
    if (effect->IsEnabled() && effect->material) gl::ApplyEffect(target, *effect->material);
}

void DrawCamera(Camera& camera, const gl::Target& target, Smoothing smoothing) {
  const bool clears = camera.clear == CameraClear::Color;
  DrawCamera(camera, target, clears ? std::optional(camera.background) : std::nullopt, smoothing);
}

}  // namespace nuvo
