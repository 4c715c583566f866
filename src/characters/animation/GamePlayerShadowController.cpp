/*
 * Creates a shadow node under the doll and moves it after one of her bones.
 */
#include "characters/animation/GamePlayerShadowController.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"

namespace nuvo {

void GamePlayerShadowController::OnRegister() {
  shadowTrans_ = Instantiate(shadowTemplatePath, &GetNode());
  if (shadowTrans_) shadowTrans_->SetLocalScale(scale);
  shadowFlowTrans_ = GetNode().FindChild("Bip001");
}

void GamePlayerShadowController::LateUpdate() {
  // The factor drops the height: with the default offset, a bone at (0.2, 0.9, 0.1) puts the
  // shadow at (0.2, -0.003, 0.1).
  if (shadowTrans_ && shadowFlowTrans_)
    shadowTrans_->SetLocalPosition(shadowFlowTrans_->LocalPosition() * Vec3(1, 0, 1) + offsetPos);
}

NUVO_COMPONENT(GamePlayerShadowController, shadowTemplatePath, offsetPos, scale);

}  // namespace nuvo
