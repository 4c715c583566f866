/*
 * Stages the base boutique with the boy, who is created on entry and destroyed on exit, while the
 * girl is scaled to nothing in between.
 */
#include "characters/dressup/GameBoyDressupSceneManager.h"

#include "characters/animation/IdleChoosers.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "game/registry/GameData.h"

namespace nuvo {

void GameBoyDressupSceneManager::Start() {
  girl_ = Node::Find("MainCharacter_Parent");
  if (girl_) girl_->SetLocalScale(Vec3(0));
  DressupSceneManager::Start();
}

Ref<CharacterController> GameBoyDressupSceneManager::CreateCharacter() {
  // The role is read when the doll is made, so a later change of mCurBoyRole does not alter this
  // one.
  return dressController->CreateMainCharacter(gameData->mCurBoyRole);
}

std::shared_ptr<ISceneAnimationData> GameBoyDressupSceneManager::MakeChooser() const {
  return std::make_shared<BoyDUAnimationData>();
}

// A top, bottom or shoes play their own clip on a draw below 4; a draw of 4 or more goes on to the
// satisfied and unsatisfied pair. Glasses have no clip of their own and go straight to that pair,
// and other categories get no reaction. The map is local, but its values point into gameData, so
// the result stays valid after the return.
const NVAnimationData* GameBoyDressupSceneManager::ChooseReaction(const std::string& category) {
  const std::map<std::string, const NVAnimationData*> showOff{{"BoyDU_Top", &gameData->CA_Dressup_Boy_Top},
                                                              {"BoyDU_Bottom", &gameData->CA_Dressup_Boy_Bottom},
                                                              {"BoyDU_Shoes", &gameData->CA_Dressup_Boy_Shoes}};
  if (showOff.contains(category)) {
    if (Random::Range(0, 10) < 4) return showOff.at(category);
  } else if (category != "BoyDU_Glasses") {
    return nullptr;
  }
  return PickClip({&gameData->CA_Dressup_Boy_Satisfied, &gameData->CA_Dressup_Boy_Unsatisfied});
}

void GameBoyDressupSceneManager::OnUnRegister() {
  // Runs first because it saves the outfit and resets the nodes, which must still exist.
  DressupSceneManager::OnUnRegister();
  if (characterController) {
    characterController->mCharacterRootTrans->SetLocalScale(Vec3(0));
    characterController->mCharacterRootTrans->Destroy();
  }
  if (girl_) girl_->SetLocalScale(Vec3(1));
}

NUVO_COMPONENT(GameBoyDressupSceneManager);

}  // namespace nuvo
