/*
 * Shares camera, hint and picture helpers among the parts of the makeup scene; they keep no state
 * of their own.
 */
#include "minigames/beauty/makeup/MakeupScene.h"

#include <algorithm>

#include "characters/dressing/DressController.h"
#include "engine/motion/Tween.h"
#include "engine/render/Camera.h"
#include "game/registry/GameData.h"

namespace nuvo::MakeupScene {

void MoveCamera(Vec3 localPosition, float fieldOfView) {
  Camera* camera = Camera::Main();
  if (!camera) return;
  MoveLocalTo(camera->GetNode(), localPosition, 0.3f, Ease::OutQuad);
  // Only the position glides, over 0.3 seconds; the field of view changes at once.
  camera->fieldOfView = fieldOfView;
}

void TurnGirlToCamera(const DressController& owner) {
  if (const Ref<CharacterController> girl = owner.CurrentCharacter()) girl->MakeCharacterFaceToCamera();
}

void DismissHint(GameData& gameData, AssetCategoryType category) {
  gameData.isTipShow = false;
  // Added once only, as every drag start on the scene comes through here.
  if (!std::ranges::count(gameData.listTipCategoryDatas, category)) gameData.listTipCategoryDatas.push_back(category);
}

std::shared_ptr<Texture> PictureOf(const NuvoAssetData& item) {
  return item.targetMats.empty() || !item.targetMats.front() ? nullptr : item.targetMats.front()->MainTexture();
}

}  // namespace nuvo::MakeupScene
