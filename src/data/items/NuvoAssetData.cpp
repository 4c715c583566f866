/*
 * Releases a record's loaded parts: scene objects are destroyed, while the other lists are merely
 * cleared.
 */
#include "data/items/NuvoAssetData.h"

#include "engine/scene/Node.h"

namespace nuvo {

void NuvoAssetData::CleanModelsAsset() {
  targetMats.clear();
  targetSMRs.clear();  // Each goes with its object.
  // The member list is already empty when the first Destroy runs.
  for (const Ref<Node>& object : std::exchange(targetGameObjs, {}))
    if (object) object->Destroy();
}

void NuvoAssetData::CleanAll() {
  CleanModelsAsset();
  CleanTextureAsset();
}

}  // namespace nuvo
