/*
 * Keeps canvases fitted to the screen or their camera and draws their node trees. Enabled canvases
 * register in one shared list, which is fitted in two phases of the frame and sorted on demand by
 * InDrawingOrder. Each canvas adds two helper components to its node: one presents it to cameras,
 * the other draws overlays on the screen. Both end in DrawTree, which leaves out nested canvases
 * that stand alone, since those are drawn in their own right.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/core/Screen.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointers.h"

namespace nuvo {
namespace {

constexpr float kOverlayHeight = 10;

struct EnabledCanvases {
  EnabledCanvases() {
    // Fitted again in Layout, so that a camera or parent changed since Input is taken up in the
    // same frame.
    for (const Phase phase : {Phase::Input, Phase::Layout})
      Frame::Every(phase, [this] { std::ranges::for_each(all, &Canvas::FitToScreen); });
    Pointers::Start();
  }
  std::vector<Canvas*> all;
};

/// A view of the screen's pixels, changed to show the overlays' world.
Viewpoint OverlayView(Viewpoint view) {
  const Vec2 screen(Screen::Size());
  // Puts the world's origin mid-screen with 10 units to the screen's height: at 1920 by 1080, a
  // unit is 108 pixels and x = 5 lands on pixel 1500. Depth is flattened to 0.
  const Mat4 toPixels =
      glm::scale(glm::translate(Mat4(1), Vec3(screen / 2.f, 0)), Vec3(Vec2(screen.y / kOverlayHeight), 0));
  view.worldToClip *= toPixels;
  return view;
}

/// Stands for a canvas before the cameras.
class CanvasInCamera : public CameraOverlay {
 public:
  explicit CanvasInCamera(Canvas& canvas) : canvas_(canvas) {}

  bool IsDrawnBy(const Camera& camera) const override {
    if (!canvas_ || !canvas_->StandsAlone()) return false;
    // The mode comes from the outermost canvas, as a nested one follows it; a world canvas may be
    // drawn by several cameras, the others by one at most.
    return Canvas::Of(GetNode())->mode == CanvasMode::World ? camera.Sees(GetNode()) : canvas_->GetCamera() == &camera;
  }
  int DrawOrder() const override { return canvas_ ? canvas_->sortingOrder : 0; }
  void Draw(Batcher& batcher) override { canvas_->Draw(batcher); }

 private:
  Ref<Canvas> canvas_;
};

// A canvas in Camera mode that finds no camera counts as an overlay too.
bool IsOverlay(const Canvas& canvas) {
  return !canvas.GetCamera() && Canvas::Of(canvas.GetNode())->mode != CanvasMode::World;
}

/// Every canvas has one of these, and the topmost overlay's draws them all, so that they come in order.
class CanvasOnScreen : public ScreenOverlay {
 public:
  void Draw(Batcher& screen) override {
    auto overlays = Canvas::InDrawingOrder();
    std::erase_if(overlays, [](const Canvas* canvas) { return !IsOverlay(*canvas); });
    if (overlays.empty() || &overlays.back()->GetNode() != &GetNode()) return;
    // What is batched so far has to go out first, or it could land on top of the overlays.
    screen.Flush();
    Batcher batcher(OverlayView(screen.GetViewpoint()), Batcher::Depth::Ignored);
    for (const Canvas* canvas : overlays) canvas->Draw(batcher);
  }
};

void DrawTree(Node& node, Batcher& batcher, const Canvas& canvas) {
  float opacity = batcher.opacity;
  bool clips = false;
  for (const auto& component : node.Components()) {
    // A disabled nested canvas hides its whole subtree, and one that stands alone is drawn
    // separately, in its own order.
    if (const auto* inner = dynamic_cast<Canvas*>(component.get()); inner && inner != &canvas)
      if (!inner->IsEnabled() || inner->StandsAlone()) return;
    if (!component->IsEnabled()) continue;
    if (const auto* group = dynamic_cast<CanvasGroup*>(component.get())) opacity *= group->alpha;
    clips |= dynamic_cast<RectClip*>(component.get()) != nullptr;
  }
  if (opacity <= 0) return;

  // Opacity multiplies downwards, so 0.5 inside 0.5 draws at 0.25; the outer value is restored
  // below for the siblings.
  const float outerOpacity = std::exchange(batcher.opacity, opacity);
  for (const auto& component : node.Components()) {
    if (!component->IsEnabled()) continue;
    if (auto* graphic = dynamic_cast<Graphic*>(component.get())) {
      graphic->Draw(batcher);
    } else if (auto* renderer = dynamic_cast<FlatRenderer*>(component.get())) {
      renderer->Draw(batcher);
    }
  }
  // Pushed after the node's own graphics, so this clip applies to its children alone.
  if (clips) batcher.PushClip(node.WorldMatrix(), node.GetRect().LocalRect().Min(), node.GetRect().LocalRect().Max());
  for (const auto& child : node.OwnedChildren())
    if (child->IsActiveSelf()) DrawTree(*child, batcher, canvas);
  if (clips) batcher.PopClip();
  batcher.opacity = outerOpacity;
}

}  // namespace

Ref<Canvas> Canvas::Of(const Node& node) {
  Ref<Canvas> outermost;
  for (const Node* above = &node; above; above = above->Parent())
    if (const auto canvas = above->Get<Canvas>()) outermost = canvas;
  return outermost;
}

std::vector<Canvas*> Canvas::InDrawingOrder() {
  std::vector<Canvas*> canvases = Service<EnabledCanvases>().all;
  std::erase_if(canvases, [](const Canvas* canvas) { return !canvas->StandsAlone(); });
  std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
    const Camera* camera = canvas->GetCamera();
    // False sorts before true, so canvases with a camera come first, by camera depth and then
    // sorting order; ties keep the order of enabling.
    return std::tuple(!camera, camera ? camera->depth : 0, canvas->sortingOrder);
  });
  return canvases;
}

Camera* Canvas::GetCamera() const {
  if (const auto outermost = Of(GetNode()); outermost != this) return outermost->GetCamera();
  if (mode == CanvasMode::Overlay) return nullptr;
  if (camera) return camera;
  if (mode == CanvasMode::World) return Camera::Main();
  // The camera found by tag is kept until it is gone or inactive, then looked up again.
  if (!taggedCamera_ || !taggedCamera_->GetNode().IsActive()) {
    const Ref<Node> tagged = Node::FindWithTag("UICamera");
    taggedCamera_ = tagged ? tagged->Get<Camera>() : nullptr;
  }
  return taggedCamera_;
}

Viewpoint Canvas::ScreenView() const {
  const Camera* seenBy = GetCamera();
  return seenBy ? seenBy->ViewpointFor(Screen::Size()) : OverlayView(Viewpoint::OfPixels(Screen::Size()));
}

bool Canvas::StandsAlone() const { return IsActiveAndEnabled() && (sortingOrder != 0 || Of(GetNode()) == this); }

void Canvas::Draw(Batcher& batcher) const { DrawTree(GetNode(), batcher, *this); }

void Canvas::FitToScreen() {
  Node& node = GetNode();
  if (mode == CanvasMode::World || Of(node) != this) return;
  fillsScreen_ = true;
  float height = kOverlayHeight;
  Vec3 middle(0);
  Quat rotation = kNoRotation;
  if (const Camera* seenBy = GetCamera()) {
    const float aspect = seenBy->Aspect();
    // The height seen at planeDistance: with a 60 degree view and a distance of 10, 2 * 10 *
    // tan(30) is about 11.55 units.
    height =
        2 * (seenBy->orthographic ? seenBy->OrthographicSize(aspect)
                                  : planeDistance * std::tan(glm::radians(seenBy->VerticalFieldOfView(aspect) / 2)));
    middle = seenBy->Position() + seenBy->GetNode().Forward() * planeDistance;
    rotation = seenBy->GetNode().Rotation();
  }
  const Vec3 parentScale = node.Parent() ? node.Parent()->WorldScale() : Vec3(1);
  // Dividing by the parent's scale keeps the world size the same under a scaled parent; the floor
  // prevents a division by zero.
  const Vec3 scale = height / Screen::kCanvasHeight / glm::max(parentScale, 1e-6f);
  const Vec2 size(Screen::kCanvasHeight * Screen::Aspect(), Screen::kCanvasHeight);
  // Setting what has not changed would make the whole tree work out its places again.
  if (node.GetRect().Size() != size) node.GetRect().SetSize(size);
  if (node.LocalScale() != scale) node.SetLocalScale(scale);
  if (node.Rotation() != rotation) node.SetRotation(rotation);
  if (node.Position() != middle) node.SetPosition(middle);
}

void Canvas::OnCreate() {
  GetNode().Add(std::make_unique<CanvasInCamera>(*this));
  GetNode().Add<CanvasOnScreen>();
}

void Canvas::OnEnable() {
  Service<EnabledCanvases>().all.push_back(this);
  FitToScreen();
}

void Canvas::OnDisable() { std::erase(Service<EnabledCanvases>().all, this); }

void Canvas::OnParentChanged() {
  // Acts once, when a fitted root becomes nested; while it stays outermost the flag is left as it
  // is.
  if (Of(GetNode()) == this || !std::exchange(fillsScreen_, false)) return;
  // It filled the screen while it was a root, and now fills its parent instead.
  GetNode().SetLocalScale(Vec3(1));
  GetNode().GetRect().SetAnchors(Vec2(0), Vec2(1));
  GetNode().GetRect().SetOffsets(Vec2(0), Vec2(0));
}

NUVO_ENUM(CanvasMode, Camera, Overlay, World)
NUVO_COMPONENT(Canvas, mode, camera, planeDistance, sortingOrder, takesTouches);

}  // namespace nuvo
