#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"
#include "engine/render/Viewpoint.h"

namespace nuvo {
class Texture;

struct BatchVertex {
  Vec3 position;  ///< In the world.
  Vec2 uv;        ///< Over the whole texture, v up; outside 0..1 it repeats.
};

/// How a batch of triangles is coloured.
struct BatchPaint {
  Texture* texture = nullptr;  ///< None is white.
  Color color{1, 1, 1, 1};     ///< Multiplies the texture; straight alpha.
  bool additive = false;       ///< Adds light instead of covering.
};

/// Draws flat, textured triangles in the order given, from both sides, in as few driver calls as it can: small textures
/// share an atlas, so only a big texture, a repeating one or a change of clipping starts a new batch.
class Batcher {
 public:
  enum class Depth {
    Ignored,  ///< Nothing hides it, and the near and far planes do not cut it.
    Tested,   ///< Meshes in front hide it.
  };

  Batcher(const Viewpoint& view, Depth depth);
  ~Batcher() { Flush(); }
  Batcher(const Batcher&) = delete;
  Batcher& operator=(const Batcher&) = delete;

  const Viewpoint& GetViewpoint() const { return view_; }

  /// Three indices to a triangle. Each vertex's colour is the paint's times its shade, if shades are given.
  void DrawTriangles(const BatchPaint& paint, std::span<const BatchVertex> vertices, std::span<const uint16_t> indices,
                     std::span<const Color32> shades = {});
  /// The corners run around the quadrilateral. A big one showing a whole picture leaves out the parts of the picture
  /// that show nothing.
  void DrawQuad(const BatchPaint& paint, const std::array<BatchVertex, 4>& corners);
  /// The rectangle from `min` to `max` in the xy plane of `toWorld`, showing the texture from `uvMin` to `uvMax`.
  void DrawRect(const BatchPaint& paint, const Mat4& toWorld, Vec2 min, Vec2 max, Vec2 uvMin = Vec2(0),
                Vec2 uvMax = Vec2(1));

  /// Until PopClip, draws only inside the screen box around that rectangle, and inside the clips pushed before.
  void PushClip(const Mat4& toWorld, Vec2 min, Vec2 max);
  void PopClip();

  /// Sends what has been collected to the driver.
  void Flush();

  /// How many batches all batchers have drawn so far.
  static int64_t BatchCount();

  float opacity = 1;  ///< Multiplies the alpha of everything drawn while it is set.

 private:
  struct PackedVertex {
    Vec3 position;
    Vec2 uv;
    Color32 color;
  };
  struct State {
    unsigned texture = 0;
    bool blended = true;
    PixelRect clip;
    bool operator==(const State&) const = default;
  };
  /// What the triangles collected so far ask of the texture; they never start a new batch.
  struct Sampling {
    bool shrunk = false;  ///< Some are drawn small enough to read a smaller level.
    bool white = true;    ///< All show the white texture, so it need not be read.
  };

  /// Draws a quad as the part of its picture that shows anything, if that is worth it; false if it is not.
  bool DrawShowingPart(const BatchPaint& paint, const std::array<BatchVertex, 4>& corners,
                       std::span<const uint16_t> indices);

  Viewpoint view_;
  Depth depth_;
  State state_;
  Sampling sampling_;
  std::vector<PixelRect> clips_;
  std::vector<PackedVertex> vertices_;
  std::vector<uint32_t> indices_;
};

}  // namespace nuvo
