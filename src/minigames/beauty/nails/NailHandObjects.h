#pragma once

#include "data/items/AssetCategoryType.h"
#include "engine/scene/Component.h"

namespace nuvo {

/// A spot on the salon's hand that takes items of one category: a finger's ring, a nail, the wrist.
/// It stands beside a collider, which the dragged items find by a ray from the main camera.
class NailColliderObject : public Component {
 public:
  AssetCategoryType m_NailCategoryType = AssetCategoryType::None;
};

/// The two places on a finger where a ring's halves are shown: the left one is a mirror image of the right.
class NailRingObject : public Component {
 public:
  Ref<Node> m_LeftRingObj, m_RightRingObj;
};

/// Moves the nodes below it onto the bones of the same name in the doll it is put into, as they stand to their group,
/// so that they follow her hand from then on.
class NailBoneMount : public Component {
 public:
  /// Each of its children is named after the bone that carries it.
  void MountOn(Node& doll);
};

}  // namespace nuvo
