/*
 * Hangs the salon's drop spots on the doll's bones, matching each group of spots to a bone by
 * name.
 */
#include "minigames/beauty/nails/NailHandObjects.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

namespace nuvo {

namespace {

Ref<Node> BoneOf(Node& doll, const std::string& name) {
  Ref<Node> bone;
  // The assignment doubles as the test's result, so a match is stored as it is found; without one,
  // bone stays null and MountOn skips that group.
  doll.Search([&](Node& node) { return node.name == name && (bone = &node); }, Inactive::Include);
  return bone;
}

}  // namespace

void NailBoneMount::MountOn(Node& doll) {
  for (const Ref<Node>& group : GetNode().Children()) {
    const Ref<Node> bone = BoneOf(doll, group->name);
    if (!bone) {
      Log::Error("The doll has no bone \"{}\" for the salon's hand", group->name);
      continue;
    }
    for (const Ref<Node>& spot : group->Children()) spot->SetParent(bone, Keep::Local);
  }
}

NUVO_COMPONENT(NailColliderObject, m_NailCategoryType);
NUVO_COMPONENT(NailRingObject, m_LeftRingObj, m_RightRingObj);
NUVO_COMPONENT(NailBoneMount);

}  // namespace nuvo
