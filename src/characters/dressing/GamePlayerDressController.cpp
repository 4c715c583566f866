/*
 * Makes the girl's dolls and finds them by name. A new doll is set up by signal, registered and
 * made the current one, without clothes. The main girl takes the same path once, is kept as main
 * and may then be sent her basic outfit.
 */
#include "characters/dressing/GamePlayerDressController.h"

#include "engine/scene/ComponentRegistry.h"

namespace nuvo {

Ref<GameCharacterController> GamePlayerDressController::CreateMainCharacter(bool loadBasicDress) {
  if (mCharacterController) return mCharacterController;
  mCharacterController = CreateNewCharaterTrans(GameCharacterController::kMainName);
  if (!mCharacterController) return {};
  KeepAsMain(*mCharacterController);
  // Sent after she exists, since she answers this signal herself and only under her own name.
  if (loadBasicDress) requestClothSignal->Dispatch(GameCharacterController::kMainName, GameDressGroup::Basic);
  return mCharacterController;
}

Ref<GameCharacterController> GamePlayerDressController::CreateNewCharaterTrans(const std::string& name,
                                                                               DressPersonType personType, int index) {
  const Ref<Node> doll = CreateDoll("girl_player", name, 0.8f, 1.8f);
  if (!doll) return {};
  const Ref<GameCharacterController> girl = doll->GetOrAdd<GameCharacterController>();
  initCharacterSignal->Dispatch({doll, name, personType, index});
  Register(name, girl);
  return mCurCharacterController = girl;
}

Ref<GameCharacterController> GamePlayerDressController::GetCharacterControllerByName(const std::string& name) {
  // A doll that is found does not become the current one, but one made here does. A doll of
  // another class under this name counts as not found and is replaced.
  const Ref<GameCharacterController> girl = FindCharacter(name).As<GameCharacterController>();
  return girl ? girl : CreateNewCharaterTrans(name);
}

NUVO_COMPONENT(GamePlayerDressController);

}  // namespace nuvo
