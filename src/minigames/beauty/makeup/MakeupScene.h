#pragma once

#include <memory>

#include "data/items/NuvoAssetData.h"
#include "engine/core/Math.h"

namespace nuvo {

class DressController;
class GameData;

/// Small steps that the makeup scene's manager, tool and buttons all take.
namespace MakeupScene {

/// Glides the main camera to that place within its rig.
void MoveCamera(Vec3 localPosition, float fieldOfView);
/// Does nothing while there is no girl.
void TurnGirlToCamera(const DressController& owner);
/// Its hint does not come again in this visit.
void DismissHint(GameData& gameData, AssetCategoryType category);
/// The pattern or the decal of an item whose material is loaded; null if it has none.
std::shared_ptr<Texture> PictureOf(const NuvoAssetData& item);

}  // namespace MakeupScene
}  // namespace nuvo
