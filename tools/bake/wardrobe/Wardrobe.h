#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/bake/wardrobe/Face.h"
#include "tools/bake/wardrobe/Hair.h"

namespace nuvo::bake {

/// A colour in shadow: richer and towards violet, never grey.
glm::vec3 Darker(glm::vec3 color);

/// What all items are made from: the figure, the palette, the shared parts and the pictures.
class Wardrobe {
 public:
  /// `folder` is content/wardrobe.
  explicit Wardrobe(const fs::path& folder);

  /// The files that this is read from.
  static std::vector<fs::path> Sources(const Plan& plan);

  /// `name` is "#rrggbb", a colour of the palette or one of an item's own `colors`, perhaps followed by "-dark",
  /// "-deep", "-light" or "-pale".
  glm::vec3 Color(const std::string& name, const Table& colors) const;

  /// Draws the picture that `finish` describes, with each `var(--name)` in it replaced by that colour.
  Bitmap Draw(const std::string& picture, const Finish& finish, const Table& colors) const;

  const Table figure;
  const Skeleton skeleton;
  const Face face;
  const Scalp scalp;
  std::map<std::string, Limb> limbs;
  std::map<std::string, Binding> bindings;
  /// Lists of pieces, and flat outlines, by name.
  Table parts = Table::object(), outlines;

 private:
  struct Picture {
    std::string svg;
    double scale;
  };
  Table palette_;
  std::map<std::string, Picture> pictures_;
};

}  // namespace nuvo::bake
