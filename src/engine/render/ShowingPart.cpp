#include "engine/render/ShowingPart.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

namespace nuvo {
namespace {

/// The fan starts as this many sectors, measured on a grid of at most this many cells a side.
constexpr int kFanSectors = 360, kFanGrid = 256;
constexpr float kTurn = 2 * std::numbers::pi_v<float>, kSector = kTurn / kFanSectors;
/// What an edge between two triangles costs, as an area per length: llvmpipe shades each 4 x 4 block that an edge
/// crosses once for each triangle, about five pixels for each pixel of the edge, and pictures are drawn at about a
/// texel to a pixel or larger.
constexpr float kEdgeCost = 4;
/// Larger pictures are not tried as cones: looking at every pixel would cost their upload too much.
constexpr int kLargestCone = 512;

ShowingPart Cells(const Coverage& coverage) {
  const int cells = coverage.cells;
  ShowingPart part;
  for (int row = 0; row <= cells; ++row)
    for (int column = 0; column <= cells; ++column) part.corners.push_back(Vec2(column, row) / float(cells));
  for (int row = 0; row < cells; ++row)
    for (int column = 0; column < cells; ++column) {
      if (!coverage.Shows(column, row)) continue;
      const auto low = uint16_t(row * (cells + 1) + column), high = uint16_t(low + cells + 1);
      part.triangles.insert(part.triangles.end(),
                            {low, high, uint16_t(high + 1), low, uint16_t(high + 1), uint16_t(low + 1)});
    }
  part.share = 1 - float(coverage.empty) / float(cells * cells);
  return part;
}

/// How far from the picture's centre anything shows within each of the finest sectors: the farthest corner of each
/// cell that shows and borders one that does not (nothing further out can lie inside), in every sector it reaches.
std::vector<float> Reaches(const Coverage& grid, IVec2 size) {
  const int cells = grid.cells;
  auto shows = [&](int x, int y) { return x >= 0 && y >= 0 && x < cells && y < cells && grid.Shows(x, y); };
  auto edge = [cells](int cell, int side) { return float(int64_t(cell) * side / cells); };
  const Vec2 centre = Vec2(size) / 2.f;
  std::vector<float> reaches(kFanSectors, 0);
  for (int y = 0; y < cells; ++y)
    for (int x = 0; x < cells; ++x) {
      if (!shows(x, y) || (shows(x - 1, y) && shows(x + 1, y) && shows(x, y - 1) && shows(x, y + 1))) continue;
      const Vec2 low = Vec2(edge(x, size.x), edge(y, size.y)) - centre;
      const Vec2 high = Vec2(edge(x + 1, size.x), edge(y + 1, size.y)) - centre;
      const Vec2 corners[] = {low, {high.x, low.y}, high, {low.x, high.y}};
      float far = 0;
      for (const Vec2 corner : corners) far = std::max(far, glm::length(corner));
      int first = 0, last = kFanSectors - 1;
      if (low.x > 0 || low.y > 0 || high.x < 0 || high.y < 0) {  // The centre is not in the cell.
        const Vec2 middle = (low + high) / 2.f;
        const float towards = std::atan2(middle.y, middle.x);
        float least = 0, most = 0;
        for (const Vec2 corner : corners) {
          const float turn = std::remainder(std::atan2(corner.y, corner.x) - towards, kTurn);
          least = std::min(least, turn);
          most = std::max(most, turn);
        }
        first = int(std::floor((towards + least) / kSector));
        last = int(std::floor((towards + most) / kSector));
      }
      for (int k = first; k <= last; ++k) {
        float& reach = reaches[size_t((k % kFanSectors + kFanSectors) % kFanSectors)];
        reach = std::max(reach, far);
      }
    }
  return reaches;
}

/// For each width a sector may have, what its spoke is to its reach and the sine of its angle, worked out once: the
/// merging asks for them a few hundred thousand times.
struct SectorWidths {
  std::array<float, kFanSectors / 4 + 1> stretch, sine;
};
const SectorWidths& Widths() {
  static const SectorWidths widths = [] {
    SectorWidths made;
    for (size_t width = 0; width < made.sine.size(); ++width) {
      made.stretch[width] = 1 / std::cos(float(width) * kSector / 2);
      made.sine[width] = std::sin(float(width) * kSector);
    }
    return made;
  }();
  return widths;
}

/// Sectors side by side, measured in the finest ones. Each spoke between two lies as far out as the farther of the two
/// asks, so the sectors share their corners.
struct Sector {
  int start, width;
  float reach;
  /// How far out its corners must lie for the chord between them to pass outside its reach.
  float spoke = reach * Widths().stretch[size_t(width)];
};

float Area(const Sector& before, const Sector& sector, const Sector& after) {
  return std::max(before.spoke, sector.spoke) * std::max(sector.spoke, after.spoke) *
         Widths().sine[size_t(sector.width)] / 2;
}

/// Merges the two neighbours whose merge saves most, the spoke between them at `edgeCost` against the area it adds,
/// while one does; no sector grows past a quarter turn, so that each chord stays close to its arc. Spokes are measured
/// up to `longest`, beyond which the picture's edge cuts them.
void Merge(std::vector<Sector>& sectors, float edgeCost, float longest) {
  auto at = [&](int i) -> const Sector& { return sectors[size_t((i + std::ssize(sectors)) % std::ssize(sectors))]; };
  // What merging each sector with the next saves, worked out again only around each merge.
  auto saving = [&](int i) {
    const Sector &first = at(i), &second = at(i + 1);
    if (first.width + second.width > kFanSectors / 4) return 0.f;
    const Sector merged{first.start, first.width + second.width, std::max(first.reach, second.reach)};
    const Sector &before = at(i - 1), &after = at(i + 2);
    const float was = Area(at(i - 2), before, first) + Area(before, first, second) + Area(first, second, after) +
                      Area(second, after, at(i + 3));
    const float becomes =
        Area(at(i - 2), before, merged) + Area(before, merged, after) + Area(merged, after, at(i + 3));
    return edgeCost * std::min(longest, std::max(first.spoke, second.spoke)) - (becomes - was);
  };
  std::vector<float> savings;
  for (int i = 0; i < std::ssize(sectors); ++i) savings.push_back(saving(i));
  while (sectors.size() > 6) {
    const auto best = std::ranges::max_element(savings);
    if (*best <= 0) return;
    const int first = int(best - savings.begin()), count = int(sectors.size()), second = (first + 1) % count;
    sectors[size_t(first)] = {sectors[size_t(first)].start, sectors[size_t(first)].width + at(second).width,
                              std::max(sectors[size_t(first)].reach, at(second).reach)};
    sectors.erase(sectors.begin() + second);
    savings.erase(savings.begin() + second);
    const int merged = second < first ? first - 1 : first;
    for (int i = merged - 3; i <= merged + 2; ++i) savings[size_t((i + count - 1) % (count - 1))] = saving(i);
  }
}

/// What of a polygon lies on the side of a line where `normal` points less than `limit`.
std::vector<Vec2> Clip(const std::vector<Vec2>& polygon, Vec2 normal, float limit) {
  std::vector<Vec2> kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
    const float outA = glm::dot(a, normal) - limit, outB = glm::dot(b, normal) - limit;
    if (outA <= 0) kept.push_back(a);
    if ((outA <= 0) != (outB <= 0)) kept.push_back(a + (b - a) * (outA / (outA - outB)));
  }
  return kept;
}

/// The fan whose spokes are worth `edgeCost` each as their sectors merge.
ShowingPart Fan(const std::vector<float>& reaches, IVec2 size, float edgeCost) {
  std::vector<Sector> sectors;
  for (int k = 0; k < kFanSectors; ++k) sectors.push_back({k, 1, reaches[size_t(k)]});
  Merge(sectors, edgeCost, glm::length(Vec2(size)) / 2);

  const Vec2 half = Vec2(size) / 2.f;
  std::vector<Vec2> polygon;
  for (size_t i = 0; i < sectors.size(); ++i) {
    const float angle = float(sectors[i].start) * kSector;
    const float spoke = std::max(sectors[(i + sectors.size() - 1) % sectors.size()].spoke, sectors[i].spoke);
    polygon.push_back(spoke * Vec2(std::cos(angle), std::sin(angle)));
  }
  for (const Vec2 normal : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)})
    polygon = Clip(polygon, normal, glm::dot(glm::abs(normal), half));

  ShowingPart part{.corners = {Vec2(.5f)}, .share = 0};
  for (const Vec2 point : polygon) part.corners.push_back(glm::clamp((point + half) / Vec2(size), 0.f, 1.f));
  for (size_t i = 0; i < polygon.size(); ++i) {
    const size_t next = (i + 1) % polygon.size();
    const float area = (polygon[i].x * polygon[next].y - polygon[i].y * polygon[next].x) / 2;
    if (area < 1e-3f) continue;  // No pixel's centre lies inside it.
    part.triangles.insert(part.triangles.end(), {0, uint16_t(i + 1), uint16_t(next + 1)});
    part.share += area / (float(size.x) * float(size.y));
  }
  return part;
}

/// What llvmpipe pays to draw a shape, in texels: its area, and the edges that its triangles share.
float Cost(const ShowingPart& part, IVec2 size) {
  std::map<std::pair<uint16_t, uint16_t>, int> edges;
  for (size_t i = 0; i + 2 < part.triangles.size(); i += 3)
    for (int k = 0; k < 3; ++k) {
      const auto [a, b] = std::minmax(part.triangles[i + k], part.triangles[i + (k + 1) % 3]);
      ++edges[{a, b}];
    }
  float shared = 0;
  for (const auto& [edge, count] : edges)
    if (count > 1) shared += glm::length((part.corners[edge.first] - part.corners[edge.second]) * Vec2(size));
  return part.share * float(size.x) * float(size.y) + kEdgeCost * shared;
}

/// A cone over the picture's square, from its centre's colour down to nothing on a circle just past all it shows, if
/// that is the picture within two levels of 255 at every pixel; else nothing.
std::optional<ShowingPart> Cone(const PixelBuffer& picture) {
  constexpr int kSpokes = 32;
  constexpr float kLevels = 2;
  const IVec2 size(picture.width, picture.height);
  if (size.x != size.y || size.x > kLargestCone) return std::nullopt;
  const Vec2 centre = Vec2(size) / 2.f;
  auto at = [&](int x, int y) { return Vec2(x, y) + .5f - centre; };  // A pixel's centre, from the picture's.
  // Where the alpha would reach nothing if it fell straight from the middle pixel to one halfway to the edge.
  const int middle = size.x / 2, halfway = middle + middle / 2;
  const float nearest = glm::length(at(middle, middle)), half = glm::length(at(halfway, middle));
  const float inner = picture.At(middle, middle).a, outer = picture.At(halfway, middle).a;
  if (inner <= outer) return std::nullopt;
  const float radius = (half * inner - nearest * outer) / (inner - outer);
  // The chords cross that circle, so that they stray as far inside it as outside.
  const float rim = radius * (1 + (1 / std::cos(kTurn / kSpokes / 2) - 1) / 2);

  std::vector<Vec2> spokes;
  for (int k = 0; k < kSpokes; ++k) {
    const float angle = float(k) * kTurn / kSpokes;
    const Vec2 towards(std::cos(angle), std::sin(angle));
    spokes.push_back(towards * std::min(rim, centre.x / std::max(std::abs(towards.x), std::abs(towards.y))));
  }
  // In its sector, a point's share of the centre's colour is how far it lies from the chord.
  auto share = [&](Vec2 p) {
    const float angle = std::atan2(p.y, p.x);
    const int k = int(std::floor((angle < 0 ? angle + kTurn : angle) / kTurn * kSpokes)) % kSpokes;
    const Vec2 a = spokes[size_t(k)], b = spokes[size_t((k + 1) % kSpokes)];
    const float across = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    return std::max(0.f, across / ((b.x - a.x) * -a.y - (b.y - a.y) * -a.x));
  };
  // The centre lies between pixels: its colour goes on from the middle one's.
  const Vec4 top = glm::min(picture.At(middle, middle).ToColor().ToVec4() / share(at(middle, middle)), Vec4(1));
  const Color32 peak = Color32::From({top.r, top.g, top.b, top.a});
  if (peak.a == 0) return std::nullopt;

  const Vec4 drawn = peak.ToColor().ToVec4() * 255.f;
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const Vec4 seen = picture.At(x, y).ToColor().ToVec4() * 255.f;
      if (glm::any(glm::greaterThan(glm::abs(seen - drawn * share(at(x, y))), Vec4(kLevels)))) return std::nullopt;
    }

  ShowingPart cone{.corners = {Vec2(.5f)}, .share = 0, .shades = {peak}};
  for (int k = 0; k < kSpokes; ++k) {
    const Vec2 a = spokes[size_t(k)], b = spokes[size_t((k + 1) % kSpokes)];
    cone.corners.push_back((a + centre) / Vec2(size));
    cone.shades.push_back({});
    cone.triangles.insert(cone.triangles.end(), {0, uint16_t(k + 1), uint16_t((k + 1) % kSpokes + 1)});
    cone.share += (a.x * b.y - a.y * b.x) / 2 / float(size.x * size.y);
  }
  return cone;
}

}  // namespace

ShowingPart FindShowingPart(const PixelBuffer& picture, int cells, int reach) {
  const IVec2 size(picture.width, picture.height);
  ShowingPart shown = Cells(MeasureCoverage(picture, cells, reach));
  const int fine = std::min(kFanGrid, std::min(picture.width, picture.height) / 2);
  if (shown.share == 0 || fine < 2) return shown;
  if (std::optional<ShowingPart> cone = Cone(picture)) return std::move(*cone);
  // The whole picture is two triangles that share a diagonal.
  const ShowingPart whole{.corners = {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, .triangles = {0, 1, 2, 0, 2, 3}};
  float least = std::min(Cost(shown, size), Cost(whole, size));
  // Where the picture's edge cuts the fan it adds spokes that the merging does not see, so cheaper spokes are tried
  // too, and the cheapest shape kept.
  const std::vector<float> reaches = Reaches(MeasureCoverage(picture, fine, reach), size);
  for (const float edgeCost : {kEdgeCost / 8, kEdgeCost / 4, kEdgeCost / 2, kEdgeCost}) {
    ShowingPart fan = Fan(reaches, size, edgeCost);
    if (const float cost = Cost(fan, size); cost < least) {
      least = cost;
      shown = std::move(fan);
    }
  }
  return shown;
}

}  // namespace nuvo
