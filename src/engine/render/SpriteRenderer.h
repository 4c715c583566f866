#pragma once

#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace nuvo {

/// A picture standing in the world, in its node's xy plane: a backdrop, a prop, or, laid flat, a shadow.
class SpriteRenderer : public FlatRenderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color{1, 1, 1, 1};
  /// In the node's units. A side of 0 follows from the other; with both 0, a hundred canvas units are one unit.
  Vec2 size{0};
  Vec2 pivot{.5f, .5f};      ///< The point of the picture that is at the node.
  bool facesCamera = false;  ///< Ignores the node's rotation, and stands square to whichever camera looks.
  bool additive = false;

  /// The size that it is drawn at, in the node's units.
  Vec2 DrawnSize() const;

  Bounds WorldBounds() override;
  Bounds WorldBoundsFrom(const Viewpoint& view) override;
  void Draw(Batcher& batcher) override;

 private:
  Mat4 DrawnMatrix(const Viewpoint& view) const;
};

}  // namespace nuvo
