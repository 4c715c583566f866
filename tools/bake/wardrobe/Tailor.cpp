/*
 * Builds a mesh from nested descriptions of pieces. Each piece takes a copy of the Setting around
 * it, changes that copy and hands it to the pieces within, so nothing leaks to its siblings. Its
 * shapes become surfaces, which are coloured, cut into grids, weighted to a limb and appended to
 * the one shared model. Cloth made by a piece serves as the ground on which the pieces within it
 * are placed.
 */
#include "tools/bake/wardrobe/Tailor.h"

#include <optional>
#include <stdexcept>

#include "tools/bake/wardrobe/Cloth.h"
#include "tools/bake/wardrobe/Solids.h"

namespace nuvo::bake {
namespace {

/// What a piece hands down to the pieces within it.
struct Setting {
  // Takes a piece's own coordinates to those in which the binding weighs vertices.
  glm::mat4 space{1};
  const Binding* binding = nullptr;
  const Cloth* cloth = nullptr;
  /// A name, or two for a fade along the piece.
  Table color = "main";
  Finish finish;
  /// Multiplies the columns and rows of balls and puffs, for things seen close up.
  float detail = 1;
  /// Whether the piece is also made on her left; its limb is on her right.
  bool isPair = false;
};

/// The inside of a surface, for where it shows: without one it has the outline's colour.
Grid Lining(Grid grid) {
  // The normals and the winding must turn together, or the lining would be lit from the wrong
  // side.
  grid.isFlipped = !grid.isFlipped;
  for (Vertex& vertex : grid.vertices) {
    vertex.normal = -vertex.normal;
    vertex.color *= glm::vec4(0.84f, 0.76f, 0.88f, 1);
  }
  return grid;
}

/// Lights a surface as if it hung straight down, so that the seat of trousers looks of a piece with their legs.
void ShadeUpright(Grid& grid) {
  // A normal of (0.6, -0.8, 0) becomes about (0.99, -0.13, 0): the direction around the body stays
  // and most of the tilt goes.
  for (Vertex& vertex : grid.vertices) vertex.normal = normalize(vertex.normal * glm::vec3(1, 0.1f, 1));
}

// Holds references to the colours and the wardrobe, so both must outlive it. The model grows as
// pieces are added, in the order in which they are listed.
class Workbench {
 public:
  Workbench(const Table& colors, const Wardrobe& wardrobe) : colors_(colors), wardrobe_(wardrobe) {}

  void AddAll(const Table& pieces, const Setting& setting) {
    for (const Table& piece : pieces) Add(piece, setting);
  }

  Model model;

 private:
  void Add(const Table& piece, Setting setting) {
    if (piece.is_string()) return Add({{"part", piece}}, setting);
    if (piece.contains("part")) {
      // A part is a piece with a name; what its user says holds over what it says itself.
      Table merged = Named(wardrobe_.parts, piece["part"], "part"), own = piece;
      // Otherwise the update below would put the same name back and this would never end. A name
      // that the part itself gives does stay, so a part can build on another part.
      own.erase("part");
      if (merged.contains("with") && own.contains("with")) {
        // The update replaces whole members, so the two lists are joined first, with the part's
        // own pieces in front.
        own["with"].insert(own["with"].begin(), merged["with"].begin(), merged["with"].end());
      }
      merged.update(own);
      return Add(merged, setting);
    }
    Inherit(piece, setting);
    for (const glm::mat4& space : Spaces(piece, setting)) {
      Setting placed = setting;
      placed.space = space;
      AddPlaced(piece, placed);
    }
  }

  void Inherit(const Table& piece, Setting& setting) const {
    // "bind" wins over "wrap" as the name of the limb. Without "wrap" the piece moves into the
    // limb's own space; with it, the space around it is kept, because the cloth is built from the
    // limb itself.
    if (const std::string limb = piece.value("bind", piece.value("wrap", "")); !limb.empty()) {
      const Table& table = Named(wardrobe_.figure["limbs"], limb, "limb");
      setting.binding = &wardrobe_.bindings.at(limb);
      setting.isPair = table.value("pair", false);
      if (!piece.contains("wrap")) setting.space = Placement(table);
    }
    setting.isPair = piece.value("pair", setting.isPair);
    // A new colour or picture drops the inherited print. This has to come before "print" is read
    // below, so that a piece can still give both a colour and a print.
    if (piece.contains("color") || piece.contains("picture")) {
      setting.color = piece.value("color", Table("#ffffff"));
      setting.finish.print.clear();
    }
    setting.detail = piece.value("detail", setting.detail);
    // Print, gloss, shade and outline pass down to inner pieces. Picture, shader and queue start
    // afresh with each piece.
    Finish& finish = setting.finish;
    finish.print = piece.value("print", finish.print);
    finish.picture = piece.value("picture", "");
    finish.shader = piece.value("shader", piece.contains("picture") ? "Toon/Transparent" : "Toon");
    finish.queue = piece.value("queue", 0.f);
    finish.gloss = piece.value("gloss", finish.gloss);
    finish.shade = piece.value("shade", finish.shade);
    finish.outline = piece.value("outline", finish.outline);
  }

  /// One space for each copy of the piece.
  std::vector<glm::mat4> Spaces(const Table& piece, const Setting& setting) const {
    std::vector<glm::mat4> pins, spaces;
    for (const Table& pin : piece.value("pins", Table::array())) pins.push_back(ClothOf(setting).Frame(pin[0], pin[1]));
    for (const Table& pin : piece.value("hairpins", Table::array()))
      pins.push_back(wardrobe_.scalp.Frame(ToVector(pin)));
    for (const Table& copy : piece.value("copies", Table::array())) pins.push_back(Placement(copy));
    // Holds the count, the place along the cloth and the starting angle: [4, 0.5, 10] pins copies
    // at 10, 100, 190 and 280 degrees.
    const glm::vec3 circle = VectorOr(piece, "circle");
    for (int i = 0; i < int(circle.x); ++i)
      pins.push_back(ClothOf(setting).Frame(circle.z + 360 * i / circle.x, circle.y));
    // A piece that is not pinned anywhere is made once, where it stands.
    if (pins.empty()) pins.emplace_back(1);
    const int spin = piece.value("spin", 1);
    for (const glm::mat4& pin : pins) {
      for (int i = 0; i < spin; ++i) {
        // The piece is first placed, then spun about the z axis of its pin, so an offset in "at"
        // becomes the radius of a ring. A spin of 3 turns the copies by 0, 120 and 240 degrees.
        const glm::mat4 local = pin * Turn({0, 0, 360.f * i / spin}) * Placement(piece);
        spaces.push_back(setting.space * local);
        // The flip acts after the local transform, so the copy lands across the x = 0 plane of the
        // surrounding space, not of the pin.
        if (piece.value("mirror", false)) spaces.push_back(scale(setting.space, {-1, 1, 1}) * local);
      }
    }
    return spaces;
  }

  static const Cloth& ClothOf(const Setting& setting) {
    if (!setting.cloth) throw std::runtime_error("a trim needs a cloth to lie on");
    return *setting.cloth;
  }

  void AddPlaced(const Table& piece, Setting setting) {
    // Lives until this call returns. The setting points to it, so the pieces within must be added
    // before then and must not keep the pointer.
    std::optional<Cloth> cloth;
    if (piece.contains("rows")) {
      if (piece.contains("wrap")) {
        cloth.emplace(piece, wardrobe_.limbs.at(piece["wrap"]), nullptr);
      } else {
        // Without "wrap", the new cloth is laid over the one around it and takes over its limb.
        cloth.emplace(piece, ClothOf(setting).OfLimb(), setting.cloth);
      }
      setting.cloth = &*cloth;
      // A hidden cloth makes no vertices but still carries the pieces within it.
      if (!piece.value("hidden", false)) Sew(cloth->ToSurface(), piece, setting);
    } else if (piece.contains("face")) {
      wardrobe_.face.Add(piece, model);
    } else {
      const std::vector<Surface> surfaces = Solids(piece, setting);
      // A piece with only "with" is allowed, as a way to group others under one setting.
      if (surfaces.empty() && !piece.contains("with")) throw std::runtime_error("no shape in " + piece.dump());
      for (const Surface& surface : surfaces) Sew(surface, piece, setting);
    }
    if (piece.contains("with")) AddAll(piece["with"], setting);
  }

  std::vector<Surface> Solids(const Table& piece, const Setting& setting) const {
    const auto outline = [&](const Table& given) -> const Table& {
      return given.is_string() ? Named(wardrobe_.outlines, given, "outline") : given;
    };
    if (piece.contains("ball") || piece.contains("puff")) {
      Surface surface =
          piece.contains("ball") ? Ball(ToVector(piece["ball"]), piece) : Puff(outline(piece["puff"]), piece);
      // Both counts are whole numbers, so the product is cut down: 12 at a detail of 1.3 gives 15.
      // An along of 0 stays 0, so its rows still go where the surface bends.
      surface.around *= setting.detail;
      surface.along *= setting.detail;
      return {surface};
    }
    if (piece.contains("hoop")) return {Hoop(outline(piece["hoop"]), piece)};
    if (piece.contains("lock")) return wardrobe_.scalp.Locks(piece);
    if (piece.contains("mane")) return {wardrobe_.scalp.Mane(piece)};
    std::vector<Ring> rings;
    for (const Table& row : piece.value("sweep", Table::array())) {
      // In a row of four numbers the last is also the fourth, so one size serves for both.
      rings.push_back({ToVector(row), row.at(3), row.back(), VectorOr(piece, "front", {0, 0, 1})});
    }
    for (const Table& row : piece.value("cord", Table::array())) {
      const glm::mat4 frame = ClothOf(setting).Frame(row.at(0), row.at(1));
      // Lifts the cord off the cloth along the frame's z axis by 0.6 of the row's last number,
      // which in a row of three is also its size at index 2.
      rings.push_back({frame[3] + frame[2] * row.back().get<float>() * 0.6f, row.at(2), row.back(), frame[2]});
    }
    if (rings.empty()) return {};
    // Only a default, since the piece's own "around" replaces it. Three pleats give 12 steps, and
    // fewer than two give 8.
    Table style = {{"around", piece.contains("cord") ? 4 : std::max(8, 4 * int(VectorOr(piece, "pleats").x))}};
    style.update(piece);
    return {Sweep(rings, style)};
  }

  /// Plain trims all share one material, and carry their colours in their vertices.
  static bool IsTrim(const Setting& setting) {
    return setting.finish.picture.empty() && setting.finish.print.empty() && setting.color != "main";
  }

  Dye DyeFor(const Surface& surface, const Table& piece, const Setting& setting) const {
    // On a plain name, front and back both return the name itself, so the fade runs between equal
    // colours.
    const glm::vec3 first = wardrobe_.Color(setting.color.front(), colors_);
    const glm::vec3 last = wardrobe_.Color(setting.color.back(), colors_);
    const bool isTrim = IsTrim(setting);
    // Over the material's own colour, the vertices can only darken.
    const glm::vec3 under = isTrim ? glm::vec3(1) : max(first, 0.01f);
    // The surface is captured by reference, so the dye must not outlive it. Sew uses it up within
    // one call to Tessellate.
    return [=, &surface, shadows = Profile(piece.value("shadows", Table::array()))](float u, float v) {
      const glm::vec3 color = mix(first, last, v);
      const float shadow = std::min(shadows(v) + (surface.shadow ? surface.shadow(u, v) : 0), 1.f);
      // A vertex holds the wanted colour divided by the material's: 0.25 over 0.5 is stored as
      // 0.5. Alpha is 0 on trims and 1 elsewhere.
      return glm::vec4(min(mix(color, Darker(color), shadow) / under, 1.f), !isTrim);
    };
  }

  void Sew(const Surface& surface, const Table& piece, const Setting& setting) {
    if (!setting.binding) throw std::runtime_error("a piece needs a limb to \"wrap\" or \"bind\" to");
    Finish finish = setting.finish;
    if (!finish.print.empty()) finish.color = setting.color.front();
    if (!finish.picture.empty()) finish.color = "#ffffff";
    std::vector<Grid> grids = Tessellate(surface, setting.space, DyeFor(surface, piece, setting));
    // Comes before the lining, which copies these normals. The strips along inked edges keep
    // theirs.
    if (piece.value("upright", false)) ShadeUpright(grids.front());
    if (piece.value("lined", false)) grids.push_back(Lining(grids.front()));
    for (Grid& grid : grids) {
      for (Vertex& vertex : grid.vertices) {
        // Tessellate has already applied the space, so the weights depend on where the copy ended
        // up.
        vertex.weights = setting.binding->At(vertex.position);
        model.vertices.push_back(vertex);
      }
      // Gets sizes but no offset, so each grid's vertices are pushed directly before its call.
      model.JoinGrid(grid.columns, grid.rows, finish, grid.isFlipped);
      if (!setting.isPair) continue;
      for (const Vertex& vertex : grid.vertices) model.vertices.push_back(Mirrored(vertex, wardrobe_.skeleton));
      // Mirroring reverses the winding, hence the opposite flag.
      model.JoinGrid(grid.columns, grid.rows, finish, !grid.isFlipped);
    }
  }

  const Table& colors_;
  const Wardrobe& wardrobe_;
};

}  // namespace

Model Tailor(const Table& pieces, const Table& colors, const Wardrobe& wardrobe) {
  Workbench workbench(colors, wardrobe);
  // The first setting has no binding, so an outer piece must name a limb before anything is sewn.
  workbench.AddAll(pieces, {});
  // A member of a local is not moved by itself on return; without the move the whole mesh would be
  // copied.
  return std::move(workbench.model);
}

}  // namespace nuvo::bake
