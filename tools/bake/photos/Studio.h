#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"
#include "tools/bake/pictures/Bitmap.h"
#include "tools/bake/wardrobe/Item.h"

namespace nuvo {
class Material;
class Node;
}  // namespace nuvo

namespace nuvo::bake {

struct Shot {
  glm::ivec2 size{256};
  /// Degrees that the doll is turned, and that the camera looks down.
  float turn = 0, tilt = 6;
  /// The height in the middle of the picture and how much it shows; with a span of 0, whatever is worn fills it.
  float middle = 0, span = 0;
  /// Of the outline, against that of a whole doll on the screen.
  float outline = 1;
};

/// Photographs baked items with the game's own engine and renderer. There can be one at a time, on one thread.
class Studio {
 public:
  Studio(const fs::path& content, const fs::path& baked);
  ~Studio();

  /// Every item of the wardrobe.
  const std::vector<Item>& Items() const { return items_; }

  /// Starts afresh with a skeleton that wears these items, in the bind pose. Paint goes on what came before it.
  void Dress(const std::vector<std::string>& ids);
  /// Gives the girl's head and body the skin of that number ("001").
  void SetSkin(const std::string& number);
  /// Poses her as `clip` ("girl/standby") is at `share` of its length.
  void Pose(const std::string& clip, float share);
  /// Moves the two halves of what she wears that much towards each other, as for a pair of earrings.
  void Gather(float distance);
  /// Scales her height, so that long things fill a square better.
  void Squash(float height);
  /// With a transparent background.
  Bitmap Photograph(const Shot& shot);

 private:
  void Paint(const Item& item);
  /// Of the worn mesh whose name has that word.
  Material& MaterialOf(std::string_view word);

  fs::path bundles_;
  std::vector<Item> items_;
  Engine engine_;
  Ref<Node> doll_;
};

}  // namespace nuvo::bake
