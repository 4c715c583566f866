#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

// How many pixels the frames shade, and what shades them: each draw's triangles are measured on the picture as they
// are sent, clipped as the driver clips them. Pixels that the depth test may still reject count too, and are also
// summed apart. It costs the game's thread a pass over every triangle, so it runs only once started.
namespace nuvo {

enum class FillKind {
  Room,       ///< Backdrops, and pictures and meshes standing in the world.
  Doll,       ///< The dolls' surfaces.
  Outline,    ///< The dolls' outline.
  Layer,      ///< Laying the dolls' finer layer, or a camera's effect, over the picture.
  Interface,  ///< What is drawn over the world.
  Particles,
  Glow,  ///< Large soft pictures of light: glows, rays and beams.
};
constexpr int kFillKinds = 7;
std::string_view NameOf(FillKind kind);

struct FillTally {
  std::array<double, kFillKinds> pixels{}, tested{};
  double screenPixels = 0;  ///< The screen's pixels summed over the frames.
  int64_t frames = 0;
};

namespace fill {

void Start();
void Stop();
bool IsCounting();
/// What has been counted since the last call.
FillTally Take();
void EndFrame(IVec2 screen);

/// The kind of draws made until it ends, unless a draw knows better.
class Scope {
 public:
  explicit Scope(FillKind kind);
  ~Scope();
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  FillKind outer_;
};
FillKind Current();
/// Glow for the pictures of soft light in a room or the interface, else the current kind.
FillKind KindOfPicture(std::string_view name);

/// Which triangles the driver drops, by their winding on the picture (y up).
enum class Keep { Both, Clockwise, Counterclockwise };

/// The pixels of a triangle, given in clip space, inside `clip` on a picture of `size`; the near plane cuts it if
/// `depthClipped`.
double TriangleArea(const std::array<Vec4, 3>& corners, IVec2 size, PixelRect clip, bool depthClipped,
                    Keep keep = Keep::Both);

void Add(FillKind kind, double pixels, bool depthTested);
/// Counts the rectangle once, as a pass over the screen does.
void AddRect(FillKind kind, PixelRect area);

}  // namespace fill
}  // namespace nuvo
