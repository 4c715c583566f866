/*
 * Builds boys and has them dressed by signal. Each new doll gets its type, then the set-up signal,
 * then the request for its basic clothes, and is registered last. The main boy takes the same path
 * and is then kept as main.
 */
#include "characters/dressing/GameBoyPlayerDressController.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

Ref<GameBoyCharacterController> GameBoyPlayerDressController::CreateMainCharacter(GameBoyCharaterTypes boyType) {
  mCharacterController = CreateNewCharaterTrans(GameBoyCharacterController::kMainName, boyType);
  // If the doll could not be made, mCharacterController is now empty and there is nothing to keep.
  if (mCharacterController) KeepAsMain(*mCharacterController);
  return mCharacterController;
}

Ref<GameBoyCharacterController> GameBoyPlayerDressController::CreateNewCharaterTrans(const std::string& name,
                                                                                     GameBoyCharaterTypes boyType,
                                                                                     DressPersonType personType,
                                                                                     int index) {
  const Ref<Node> doll = CreateDoll("boy_player", name, 0.6f, 1.2f);
  // Leaves before anything is registered, so the current boy stays as he was.
  if (!doll) return {};
  const Ref<GameBoyCharacterController> boy = doll->GetOrAdd<GameBoyCharacterController>();
  // The type has to be in place before the clothing signal below, which the boy compares with it.
  boy->boyTypes = boyType;
  initCharacterSignal->Dispatch({doll, name, personType, index});
  requestClothSignal->Dispatch(GameBoyCharacterController::kMainName, boyType, GameDressGroup::Basic);
  Register(name, boy);
  return mCurCharacterController = boy;
}

NUVO_COMPONENT(GameBoyPlayerDressController);

}  // namespace nuvo
