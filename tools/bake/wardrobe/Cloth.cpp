/*
 * Shapes a piece of clothing as an offset from a limb and hands it on as a surface over (u, v).
 * Place turns u into an angle along the arc and v into a height between top and hem, and Point
 * then pushes the limb's surface out along its normal by the Allowance. A trim asks the cloth
 * under it for edges, allowance and shadow, and that cloth may ask the next one down. The
 * surface's functions capture `this`, so the Cloth must outlive the Surface.
 */
#include "tools/bake/wardrobe/Cloth.h"

namespace nuvo::bake {
namespace {

constexpr float kDefaultTile = 0.11f;

/// One end of the arc: from the rows' own columns if they have them, else from "arc".
Profile ArcEnd(const Table& piece, int end) {
  const Table& rows = piece.at("rows");
  // A row is a height and an allowance, optionally followed by the arc's start and end angles.
  if (rows.at(0).size() > 2) return Profile(rows, 2 + end);
  return Profile(Table::array({Table::array({0, VectorOr(piece, "arc", {-180, 180, 0})[end]})}));
}

}  // namespace

Cloth::Cloth(const Table& piece, const Limb& limb, const Cloth* under)
    : piece_(piece),
      limb_(limb),
      under_(under),
      top_(piece.at("rows").front().at(0)),
      hem_(piece["rows"].back().at(0)),
      allowance_(piece["rows"]),
      arcStart_(ArcEnd(piece, 0)),
      arcEnd_(ArcEnd(piece, 1)),
      topLine_(piece.value("topLine", Table::array())),
      hemLine_(piece.value("hemLine", Table::array())),
      pleats_(VectorOr(piece, "pleats")),
      scallops_(VectorOr(piece, "scallops")) {
  // Without a cloth under it, or without "from", a piece counts its rows from height 0. Any value
  // but "hem" means the top.
  if (under && piece.contains("from")) from_ = piece["from"] == "hem" ? Edge::Hem : Edge::Top;
}

float Cloth::Origin(float angle) const {
  if (from_ == Edge::None) return 0;
  return from_ == Edge::Hem ? under_->Hem(angle) : under_->Top(angle);
}

float Cloth::Top(float angle) const { return Origin(angle) + top_ + topLine_.AtAngle(angle); }

float Cloth::Hem(float angle) const {
  // The cosine's absolute value repeats twice a turn, hence the half. With 8 scallops this is 0 at
  // 0 degrees, 1 at 22.5 and 0 again at 45, and the hem rises by the depth in between. A count of
  // 0 gives a straight hem.
  const float scallop = 1 - std::abs(std::cos(glm::radians(angle) * scallops_.x / 2));
  return Origin(angle) + hem_ + hemLine_.AtAngle(angle) + scallops_.y * scallop;
}

float Cloth::Allowance(float angle, float height) const {
  // The piece's own rows count from its origin, but the cloth under it is asked at the same
  // absolute height, so a trim follows the pleats it lies on.
  const float own = allowance_(height - Origin(angle)) + pleats_.y * Gathering(angle, height) * Crest(angle);
  return own + (under_ ? under_->Allowance(angle, height) : 0);
}

float Cloth::Gathering(float angle, float height) const {
  if (pleats_.x == 0) return 0;
  // Measured between the straight edges. The clamp is for the parts that topLine, hemLine or
  // scallops carry past them.
  return glm::clamp((Origin(angle) + top_ - height) / (top_ - hem_), 0.f, 1.f);
}

float Cloth::Crest(float angle) const { return 0.5f + 0.5f * std::cos(glm::radians(angle) * pleats_.x); }

float Cloth::Shadow(float angle, float height) const {
  // The square keeps the shadow down between the pleats, and the root lets it set in early: in a
  // valley a quarter of the way down it is already 0.4.
  const float own = 0.8f * std::sqrt(Gathering(angle, height)) * std::pow(1 - Crest(angle), 2.f);
  return under_ && pleats_.x == 0 ? under_->Shadow(angle, height) : own;
}

glm::vec3 Cloth::Point(float angle, float height) const {
  return limb_.Point(angle, height) + limb_.Normal(angle, height) * Allowance(angle, height);
}

glm::mat4 Cloth::Frame(float angle, float height) const {
  const glm::vec3 up = normalize(Point(angle, height + 0.004f) - Point(angle, height - 0.004f));
  // The order of this cross product decides which side is out; swapped, pinned things would face
  // the body.
  const glm::vec3 out = normalize(cross(Point(angle + 9, height) - Point(angle - 9, height), up));
  return {glm::vec4(cross(up, out), 0), glm::vec4(up, 0), glm::vec4(out, 0), glm::vec4(Point(angle, height), 1)};
}

glm::vec2 Cloth::Place(float u, float v) const {
  // The angle comes first, because the height of both edges depends on it. The arc is read in the
  // piece's own row heights.
  const float row = glm::mix(top_, hem_, v), angle = glm::mix(arcStart_(row), arcEnd_(row), u);
  return {angle, glm::mix(Top(angle), Hem(angle), v)};
}

/// A whole number of tiles goes round the limb, and they grow as the cloth flares, so that a print keeps its shape.
std::function<glm::vec2(float, float)> Cloth::PrintMapping() const {
  constexpr int kSteps = 24;
  const auto girth = [&](float height) {
    // Pi times the mean of two diameters at right angles, which is exact for a circle: 0.2 and 0.2
    // give 0.628.
    return glm::half_pi<float>() *
           (distance(Point(0, height), Point(180, height)) + distance(Point(90, height), Point(-90, height)));
  };
  const float top = Origin(0) + top_, step = (hem_ - top_) / kSteps;
  // Fitted to the girth 60% of the way down. A girth of 0.628 with tiles of 0.11 makes 5.7, so 6
  // go round.
  const float tiles = std::max(1.f, std::round(girth(top + step * kSteps * 0.6f) / piece_.value("tile", kDefaultTile)));
  Table rows = Table::array();
  float tilesDown = 0;
  for (int i = 0; i <= kSteps; ++i) {
    const float height = top + step * i;
    rows.push_back({height, tilesDown});
    // A tile is girth / tiles wide at this height, so dividing by that keeps it as tall as it is
    // wide.
    tilesDown += tiles * distance(Point(0, height), Point(0, height + step)) / girth(height + step / 2);
  }
  return [this, tiles, down = Profile(rows)](float u, float v) {
    const glm::vec2 place = Place(u, v);
    return glm::vec2(0.5f - tiles * place.x / 360, down(place.y));
  };
}

Surface Cloth::ToSurface() const {
  const float middle = (top_ + hem_) / 2, span = (arcEnd_(middle) - arcStart_(middle)) / 360;
  // A trim needs the columns of the cloth under it, or the two would cut through each other.
  float columns = 0;
  for (const Cloth* cloth = this; cloth; cloth = cloth->under_) {
    const float plain = cloth->piece_.value("around", cloth->under_ ? 0.f : limb_.Columns());
    // Four columns to a pleat or scallop reach its crest, its valley and the slopes between: 12
    // pleats need 48.
    columns = std::max({columns, plain, 4 * cloth->pleats_.x, 4 * cloth->scallops_.x});
  }
  const bool isInked = piece_.value("ink", !piece_.contains("picture"));
  // Gathered cloth hangs from under something, as does a trim that starts below the cloth it is on.
  const bool isTuckedIn = pleats_.x > 0 || (under_ && allowance_(top_) <= 0);
  // An open arc needs a last column to close its final gap: half a turn at 48 columns gets 25.
  Surface surface{.point = [this](float u, float v) { return Point(Place(u, v).x, Place(u, v).y); },
                  .shadow = [this](float u, float v) { return Shadow(Place(u, v).x, Place(u, v).y); },
                  .around = span < 1 ? int(std::ceil(columns * span)) + 1 : int(columns),
                  .inksTop = isInked && !isTuckedIn,
                  .inksHem = isInked,
                  .inksSides = isInked && span < 1};
  for (const float joint : limb_.Joints()) {
    const float v = (Top(0) - joint) / (Top(0) - Hem(0));
    // Joints at or beyond an edge are left out, as a crease there would fall outside the cloth or
    // crowd its edge.
    if (v > 0.02f && v < 0.98f) surface.creases.push_back(v);
  }
  const float repeat = piece_.value("repeat", 1.f);
  surface.uv = [repeat](float u, float v) { return glm::vec2((1 - u) * repeat, glm::clamp(v, 0.01f, 0.99f)); };
  if (!piece_.contains("picture")) surface.uv = PrintMapping();
  return surface;
}

}  // namespace nuvo::bake
