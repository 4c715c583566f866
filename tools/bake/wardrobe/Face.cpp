/*
 * Models the head's skin, mouth and ears and the painted shells in front of them, and warps a
 * front view of the face into the head's texture. The painted parts are laid out on a canvas 1024
 * units square with y pointing down, which ToMetres and ToCanvas tie to the model. Movement is
 * stored as bone weights: Slide passes part of a vertex's weight from the head to a slider's bone.
 * SkinUv and Warp are inverses built on the same constants, so a change to one has to be made in
 * the other.
 */
#include "tools/bake/wardrobe/Face.h"

#include <algorithm>
#include <stdexcept>

#include "tools/bake/wardrobe/Solids.h"

namespace nuvo::bake {
namespace {

// The canvas's middle lies at x = 0 and a height of 1.5 metres, and x runs the opposite way to the
// model's. The point (612, 412) is therefore at (-0.04, 1.54).
constexpr float kCanvas = 1024, kMiddle = kCanvas / 2, kUnitsPerMetre = 2500, kMiddleHeight = 1.5f;

// The head's texture: its centre line, its scale across, and the knee under the eyes where the scale down changes.
// These put the forehead, cheeks and chin where the spa's tools look for them.
constexpr float kCentreU = 0.43f, kUPerUnit = 0.165f / 200;
// The two scales meet at the knee, so the mapping has no jump there. Below it, a unit takes about
// four times as much of the texture's height as above.
constexpr float kKneeY = 725, kKneeV = 0.705f, kVPerUnitAbove = 0.16f / 395, kVPerUnitBelow = 0.296f / 180;
// Below the chin the texture is spare. The canvas's two bottom corners are copied there, for the mouth and the ears.
constexpr float kSwatch = 128;
// Holds the shells and the mouth just in front of the skin, so that the two do not flicker through
// each other.
constexpr float kSkinGap = 0.0012f;

glm::vec2 ToMetres(glm::vec2 point) {
  return {(kMiddle - point.x) / kUnitsPerMetre, kMiddleHeight + (kMiddle - point.y) / kUnitsPerMetre};
}
glm::vec2 ToCanvas(glm::vec3 point) { return kMiddle - kUnitsPerMetre * glm::vec2(point.x, point.y - kMiddleHeight); }

// Swatch 0 is the bottom left corner and swatch 1 the bottom right. A margin of 6% keeps texture
// filtering from picking up what lies beside them.
glm::vec2 SwatchUv(int swatch, glm::vec2 within) {
  const glm::vec2 corner(swatch * (kCanvas - kSwatch), kCanvas - kSwatch);
  return (corner + kSwatch * glm::mix(glm::vec2(0.06f), glm::vec2(0.94f), within)) / kCanvas;
}

/// A pixel between four others, weighted by their opacity.
glm::vec4 Sample(const Bitmap& bitmap, glm::vec2 point) {
  // Pixel centres lie at halves. The upper limit keeps the neighbour to the right and below inside
  // the bitmap: at a width of 1024, `at` stops at 1022.999, so the pixels read are 1022 and 1023.
  const glm::vec2 at = clamp(point - 0.5f, glm::vec2(0), glm::vec2(bitmap.width, bitmap.height) - 1.001f);
  const glm::vec2 share = fract(at);
  glm::vec4 sum{};
  for (int corner = 0; corner < 4; ++corner) {
    const int right = corner & 1, below = corner >> 1;
    const uint8_t* pixel = &bitmap.rgba[4 * ((int(at.y) + below) * bitmap.width + int(at.x) + right)];
    sum += (right ? share.x : 1 - share.x) * (below ? share.y : 1 - share.y) * pixel[3] *
           glm::vec4(pixel[0], pixel[1], pixel[2], 1);
  }
  // Dividing by the opacity keeps clear pixels from darkening an edge: halfway between opaque red
  // and transparent black the colour is still full red, at half the opacity.
  return sum.a > 0 ? glm::vec4(glm::vec3(sum) / sum.a, sum.a) : sum;
}

}  // namespace

Face::Face(const Table& figure, const Skeleton& skeleton)
    : table_(figure.at("face")),
      skeleton_(skeleton),
      head_(figure.at("limbs").at("head")),
      headBone_(skeleton.IndexOf("Head")),
      lidOpen_(table_.at("eye"), 1),
      lidShut_(table_["eye"], 2),
      lidSmiling_(table_["eye"], 3),
      eyeBottom_(table_["eye"], 4),
      lipLine_(table_.at("mouth"), 1),
      mouthDepth_(table_["mouth"], 2) {}

void Face::Add(const Table& piece, Model& model) const {
  const std::string kind = piece.at("face");
  Finish finish{.color = "#ffffff", .picture = piece.at("picture"), .shade = 0.45f};
  if (kind == "skin") {
    finish.shader = "Toon/Face";
    finish.isFaceLayout = true;
    AddSkin(finish, model);
    AddMouth(finish, model);
    AddEars(finish, model);
  } else {
    AddShell(kind, finish, model);
  }
  // Comes last, because a morph needs one move for each vertex of the model, including those just
  // added.
  AddMorphs(model);
}

glm::vec2 Face::SkinUv(glm::vec2 point) const {
  // At the knee v is 0.705, and at y = 330, which is 395 units higher, it is 0.865. The result is
  // turned over below, to 0.295 and 0.135.
  const float v = kKneeV + (kKneeY - point.y) * (point.y < kKneeY ? kVPerUnitAbove : kVPerUnitBelow);
  return glm::clamp(glm::vec2(kCentreU + (point.x - kMiddle) * kUPerUnit, 1 - v), 0.004f, 0.996f);
}

// Works backwards, from each pixel of the texture to its place in the front view, so the stretched
// areas get no holes.
Bitmap Face::Warp(const Bitmap& frontView) const {
  const int size = int(kCanvas);
  Bitmap warped{size, size, std::vector<uint8_t>(4 * size * size)};
  for (int y = 0; y < size; ++y) {
    const float above = 1 - (y + 0.5f) / kCanvas - kKneeV;
    const float row = kKneeY - above / (above > 0 ? kVPerUnitAbove : kVPerUnitBelow);
    for (int x = 0; x < size; ++x) {
      glm::vec2 from(kMiddle + ((x + 0.5f) / kCanvas - kCentreU) / kUPerUnit, row);
      // The swatches must not show beside the chin, where the back of the head takes its colour.
      if (row > kCanvas - kSwatch - 2) from.x = glm::clamp(from.x, kSwatch + 2, kCanvas - kSwatch - 2);
      // The bottom strip is copied unwarped, which leaves the swatches where SwatchUv looks for
      // them.
      if (y >= kCanvas - kSwatch) from = glm::vec2(x, y) + 0.5f;
      const glm::vec4 color = Sample(frontView, from * (frontView.width / kCanvas));
      // Adding a half rounds to the nearest value, since the conversion to a byte cuts off the
      // fraction.
      for (int channel = 0; channel < 4; ++channel) warped.rgba[4 * (y * size + x) + channel] = color[channel] + 0.5f;
    }
  }
  return warped;
}

void Face::AddSkin(const Finish& finish, Model& model) const {
  constexpr int kColumns = 36;
  const glm::vec3 nose = ToVector(table_.at("nose"));
  const Table& heights = table_.at("rows");
  for (const float height : heights) {
    // The first and last columns meet at the back of the head but need different texture
    // coordinates, so the seam has its vertices twice. Halfway from the nose to the back, at 0.5,
    // the angle is only 49.5 degrees.
    for (int column = 0; column <= kColumns; ++column) {
      // Columns crowd towards the nose.
      const float across = 2.f * column / kColumns - 1, angle = 180 * across * (0.4f + 0.6f * across * across);
      Vertex vertex{head_.Point(angle, height), head_.Normal(angle, height), {}, glm::vec4(1), {{headBone_, 1}}};
      glm::vec3 unrolled = vertex.position;
      // Folds the back of the head outwards, or it would show the face again. Where the head is
      // 0.08 to each side, a point behind at x = 0.05 is laid out at 0.11.
      if (std::abs(angle) > 90) unrolled.x = std::copysign(2 * head_.HalfWidth(height), angle) - unrolled.x;
      vertex.uv = SkinUv(ToCanvas(unrolled));
      // The nose's x is its height on the canvas, y its radius there, and z how far it sticks out.
      // One radius away, 37% of the push is left.
      const float fromNose = distance(ToCanvas(unrolled), glm::vec2(kMiddle, nose.x)) / nose.y;
      vertex.position.z += nose.z * std::exp(-fromNose * fromNose);
      model.vertices.push_back(vertex);
    }
  }
  model.JoinGrid(kColumns + 1, heights.size(), finish);
}

Vertex Face::OnSkin(glm::vec2 point, Slides slides) const {
  const glm::vec2 at = ToMetres(point);
  float z = 0;
  // A sliding vertex moves in a straight line while the face is curved, so it takes the foremost
  // depth found along its way. Otherwise a closing lid could sink into the skin.
  for (const float down : {0.f, slides.blink / 2, slides.blink, slides.smile}) {
    z = std::max(z, head_.FrontAt(at.x, at.y - down / kUnitsPerMetre));
  }
  const auto slope = [&](glm::vec2 step) {
    return (head_.FrontAt(at.x - step.x, at.y - step.y) - head_.FrontAt(at.x + step.x, at.y + step.y)) / 0.002f;
  };
  return {.position = {at, z + kSkinGap},
          .normal = normalize(glm::vec3(slope({0.001f, 0}), slope({0, 0.001f}), 1)),
          .weights = {{headBone_, 1}}};
}

void Face::Slide(Vertex& vertex, const std::string& slider, float down) const {
  const int bone = skeleton_.IndexOf(down < 0 ? slider + " Rise" : slider);
  // A full slider moves its bone by the whole travel, so the share is the wanted distance over the
  // travel: 50 units are 0.02 metres, half of a travel of 0.04. Upward slides have a bone of their
  // own, so the sign can go.
  const float share = std::abs(down / kUnitsPerMetre / skeleton_[bone].travel.y);
  vertex.weights[bone] += share;
  vertex.weights[headBone_] -= share;
}

/// The inside of the mouth lies folded flat along the line of the lips. Below it is a copy of the lower lip, which
/// shows the same texels as the skin under it, lipstick included, and slides down with the jaw.
void Face::AddMouth(const Finish& finish, Model& model) const {
  constexpr int kColumns = 14;
  const float halfWidth = table_["mouth"].back()[0], lip = table_.at("lowerLip");
  for (const bool isInside : {true, false}) {
    for (const float t : {0.f, 1.f}) {
      for (int column = 0; column <= kColumns; ++column) {
        // The cosine crowds the columns towards the corners of the mouth, where the outline turns
        // fastest.
        const float across = std::cos(glm::pi<float>() * column / kColumns), x = halfWidth * std::abs(across);
        const glm::vec2 point(kMiddle + halfWidth * across, lipLine_(x) + (isInside ? 0 : t * lip));
        // With the jaw fully open, the inside spans from the still upper edge to the full depth.
        // The lip's upper edge drops by that same depth, so the two stay joined, while its lower
        // edge drops by 80% of it.
        const float opening = isInside ? t * mouthDepth_(x) : mouthDepth_(x) - t * 0.2f * mouthDepth_(x);
        Vertex vertex = OnSkin(point, {});
        vertex.uv = isInside ? SwatchUv(0, {0.5f + across / 2, opening / mouthDepth_(0)}) : SkinUv(point);
        Slide(vertex, "Jaw", opening);
        model.vertices.push_back(vertex);
      }
    }
    model.JoinGrid(kColumns + 1, 2, finish);
  }
}

void Face::AddEars(const Finish& finish, Model& model) const {
  const Table& ear = table_.at("ear");
  const glm::vec3 radii = VectorOr(ear, "ball");
  Surface surface = Ball(radii, ear);
  // Flattens the ball by its x and y. Being taken before the placement and the mirroring, the
  // coordinates are the same for both ears.
  surface.uv = [&](float u, float v) { return SwatchUv(1, 0.5f - 0.5f * glm::vec2(surface.point(u, v) / radii)); };
  for (const float side : {1.f, -1.f}) {
    const Grid grid = Tessellate(surface, scale(glm::mat4(1), {side, 1, 1}) * Placement(ear), [](float, float) {
                        return glm::vec4(1);
                      }).front();
    for (Vertex vertex : grid.vertices) {
      vertex.weights = {{headBone_, 1}};
      model.vertices.push_back(vertex);
    }
    model.JoinGrid(grid.columns, grid.rows, finish, grid.isFlipped);
  }
}

Vertex Face::ShellVertex(const std::string& kind, float x, float t) const {
  const glm::vec2 span = ToVector(table_["shells"][kind].at("span"));
  const float open = lidOpen_(x), shut = lidShut_(x), smiling = lidSmiling_(x);
  float y = glm::mix(span.x, span.y, t), lifted = 0;
  Slides slides;
  if (kind == "eyes") {
    // A closing eye folds up into the line of the lashes.
    y = glm::mix(open + span.x, eyeBottom_(x) + span.y, t);
    // At a full blink each row ends on the shut line. With that line at 520, a row at 500 slides
    // down 20 and one at 540 slides up 20.
    slides = {shut - y, smiling - y};
  } else if (kind == "lashes") {
    // Shut lashes point down.
    y += open;
    // A lash tip 10 units above the open lid ends 7.5 units below the shut one. Smiling moves the
    // lashes without turning them.
    slides = {shut + 0.75f * (open - y) - y, smiling - open};
  } else if (kind == "lids") {
    // Modelled shut, as they are while they are painted. Opening keeps the band along the lashes and squeezes the rest.
    constexpr float kBand = 34, kLashes = 9;
    y = glm::mix(span.x, shut + span.y, t);
    // Runs from 0 at the shell's top edge to 1 where the band begins. With the top at 400 and the
    // shut line at 520 the band begins at 486, and a point at 443 follows by half.
    const float follow = std::min((y - span.x) / (shut - kBand - span.x), 1.f);
    lifted = follow * (shut - open + kLashes);
    slides = {-lifted, follow * (smiling - open) - lifted};
  }
  Vertex vertex = OnSkin({kMiddle + x, y}, slides);
  vertex.uv = {kMiddle + x, y};
  if (kind == "brows") {
    const float inner = glm::smoothstep(300.f, 100.f, x);
    // The edges are given in falling order, so the inner bone has full weight up to 100 units from
    // the middle, half at 200 and none from 300 on.
    vertex.weights = {{skeleton_.IndexOf("L Brow"), 1 - inner}, {skeleton_.IndexOf("L Brow Inner"), inner}};
  } else {
    // A lid's eyelid bone is bound at the end of its travel, so a positive share lifts the vertex
    // as the bone goes back. The next line adds the lift again, to leave just the smile's own
    // movement.
    Slide(vertex, "L Eyelid", kind == "lids" ? lifted : slides.blink);
    Slide(vertex, "L Smile", slides.smile + lifted);
  }
  return vertex;
}

void Face::AddShell(const std::string& kind, Finish finish, Model& model) const {
  constexpr int kColumns = 16;
  const Table& shell = Named(table_.at("shells"), kind, "part of the face");
  const glm::vec2 across = ToVector(shell.at("across"));
  const int rows = shell.at("rows");
  finish.shader = "Toon/Transparent";
  finish.window = shell.at("window");
  finish.queue = shell.at("queue");
  finish.shade = shell.at("shade");
  const auto [left, top, width, height] = finish.window;
  for (const bool isMirrored : {false, true}) {
    for (int row = 0; row <= rows; ++row) {
      for (int column = 0; column <= kColumns; ++column) {
        Vertex vertex = ShellVertex(kind, glm::mix(across.y, across.x, float(column) / kColumns), float(row) / rows);
        if (isMirrored) {
          vertex = Mirrored(vertex, skeleton_);
          // The mirroring is done in canvas units, so it has to come before the coordinates are
          // made relative to the window: 600 becomes 424.
          vertex.uv.x = kCanvas - vertex.uv.x;
        }
        vertex.uv = (vertex.uv - glm::vec2(left, top)) / glm::vec2(width, height);
        model.vertices.push_back(vertex);
      }
    }
    // Mirroring turns the triangles over, so the second side is joined the other way round.
    model.JoinGrid(kColumns + 1, rows + 1, finish, isMirrored);
  }
  // The lids are modelled shut, so the skin must bind these two bones at the end of their travel.
  if (kind == "lids") model.travelledBones = {skeleton_.IndexOf("L Eyelid"), skeleton_.IndexOf("R Eyelid")};
}

/// Every part of the face takes the same morphs, so that they stay together.
void Face::AddMorphs(Model& model) const {
  model.morphs.clear();
  for (const Table& morph : table_.at("morphs")) {
    const Profile widen(morph, 1), raise(morph, 2);
    std::vector<glm::vec3>& moves = model.morphs.emplace_back();
    for (const Vertex& vertex : model.vertices) {
      // The sideways move grows with the distance from the centre line, so the middle of the face
      // stays put: a widening of 0.1 moves x = 0.08 by 0.008. As the moves depend on position
      // alone, vertices in the same place stay together.
      moves.emplace_back(vertex.position.x * widen(vertex.position.y), raise(vertex.position.y), 0);
    }
  }
}

}  // namespace nuvo::bake
