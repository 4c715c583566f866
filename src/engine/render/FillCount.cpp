/*
 * Tallies how many pixels drawing fills, by kind. A Scope sets the current kind, which drawing
 * code reads through Current or KindOfPicture; TriangleArea works out what a triangle covers, and
 * Add puts amounts into the tally. Start empties the tally, EndFrame adds each frame's screen size
 * to it, and Take hands it out. The state is shared and has no lock, so the calls belong on one
 * thread.
 */
#include "engine/render/FillCount.h"

#include <vector>

namespace nuvo {

std::string_view NameOf(FillKind kind) {
  // Indexed by the enum's value, so the order must follow FillKind.
  static constexpr std::string_view kNames[kFillKinds] = {"rooms",     "dolls",     "outline", "layer",
                                                          "interface", "particles", "glows"};
  return kNames[int(kind)];
}

namespace fill {
namespace {

bool counting = false;
FillKind current = FillKind::Room;
FillTally tally;

/// Keeps the part of a polygon where `inside` is not negative, cutting its edges where it crosses zero.
template <typename Point, typename Side>
std::vector<Point> Cut(const std::vector<Point>& polygon, Side inside) {
  std::vector<Point> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Point &a = polygon[i], &b = polygon[(i + 1) % polygon.size()];
    const float sa = inside(a), sb = inside(b);
    if (sa >= 0) kept.push_back(a);
    // The signs differ here, so the divisor is not zero. With sides 1 and -3 the cut lies a
    // quarter of the way from a to b.
    if ((sa >= 0) != (sb >= 0)) kept.push_back(a + (b - a) * (sa / (sa - sb)));
  }
  return kept;
}

}  // namespace

void Start() {
  counting = true;
  tally = {};
}

// Leaves the tally as it is, so Take still works afterwards.
void Stop() { counting = false; }

bool IsCounting() { return counting; }

FillTally Take() { return std::exchange(tally, {}); }

void EndFrame(IVec2 screen) {
  if (!counting) return;
  tally.screenPixels += double(screen.x) * screen.y;
  ++tally.frames;
}

// Scopes must end in the reverse of the order they began, as each puts back the kind it found.
Scope::Scope(FillKind kind) : outer_(std::exchange(current, kind)) {}
Scope::~Scope() { current = outer_; }

FillKind Current() { return current; }

FillKind KindOfPicture(std::string_view name) {
  const bool light = name == "glow" || name == "rays" || name == "beams";
  // Light pictures count as glows only within rooms and the interface; a "glow" drawn under Doll
  // stays with the dolls.
  return light && (current == FillKind::Room || current == FillKind::Interface) ? FillKind::Glow : current;
}

double TriangleArea(const std::array<Vec4, 3>& corners, IVec2 size, PixelRect clip, bool depthClipped, Keep keep) {
  constexpr float kNearestW = 1e-6f;
  std::vector<Vec4> inClip(corners.begin(), corners.end());
  // Cut before dividing by w, which would mirror points behind the eye. Without depth clipping,
  // only a tiny positive w is demanded.
  inClip = depthClipped ? Cut(inClip, [](Vec4 p) { return p.z + p.w; })
                        : Cut(inClip, [](Vec4 p) { return p.w - kNearestW; });
  if (inClip.size() < 3) return 0;

  std::vector<Vec2> points;
  for (const Vec4 p : inClip) points.push_back((Vec2(p) / p.w * .5f + .5f) * Vec2(size));
  const float left = float(clip.x), bottom = float(clip.y);
  const float right = float(clip.x + clip.width), top = float(clip.y + clip.height);
  points = Cut(points, [&](Vec2 p) { return p.x - left; });
  points = Cut(points, [&](Vec2 p) { return right - p.x; });
  points = Cut(points, [&](Vec2 p) { return p.y - bottom; });
  points = Cut(points, [&](Vec2 p) { return top - p.y; });

  double twice = 0;
  for (size_t i = 0; i < points.size(); ++i) {
    const Vec2 a = points[i], b = points[(i + 1) % points.size()];
    // Sums twice the signed area, positive for counterclockwise with y up: (0,0), (4,0), (0,3)
    // gives 12, so 6 pixels. A polygon clipped away entirely gives 0.
    twice += double(a.x) * b.y - double(b.x) * a.y;
  }
  if ((keep == Keep::Clockwise && twice > 0) || (keep == Keep::Counterclockwise && twice < 0)) return 0;
  return std::abs(twice) / 2;
}

// Does not look at `counting`, unlike AddRect, so callers check IsCounting themselves.
void Add(FillKind kind, double pixels, bool depthTested) {
  tally.pixels[int(kind)] += pixels;
  if (depthTested) tally.tested[int(kind)] += pixels;
}

void AddRect(FillKind kind, PixelRect area) {
  if (counting && !area.Empty()) Add(kind, double(area.width) * area.height, false);
}

}  // namespace fill
}  // namespace nuvo
