#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace nuvo {

struct Mesh;

/// A paper scroll: the sheet of the MeshRenderer beside it lies flat around x = `pos` and is rolled up on both sides.
class Scroll : public Component {
 public:
  float pos = 0;
  /// From the middle to where each roll begins.
  float gap = 0.5f;
  float rollRadius = 0.1f;
  /// The node is kept at this x plus `pos`.
  Vec3 wpos{0};

  void Update() override;

 private:
  std::shared_ptr<Mesh> flat_;
};

}  // namespace nuvo
