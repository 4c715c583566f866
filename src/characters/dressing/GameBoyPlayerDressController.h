#pragma once

#include "characters/dressing/DressController.h"
#include "characters/dressing/GameBoyCharacterController.h"

namespace nuvo {

/// The owner of every doll on the boy's skeleton.
class GameBoyPlayerDressController : public DressControllerOf<GameBoyCharacterController> {
 public:
  GameBoyPlayerDressController() { currentCategory = "BoyDU_Top"; }

  /// A new "BoyCharacter" in place of the last. He outlives the scene unless it removes him.
  Ref<GameBoyCharacterController> CreateMainCharacter(GameBoyCharaterTypes boyType);
  /// Replaces a boy of the same name and becomes the current. Every boy of that type puts on its default outfit.
  Ref<GameBoyCharacterController> CreateNewCharaterTrans(const std::string& name, GameBoyCharaterTypes boyType,
                                                         DressPersonType personType = DressPersonType::nuvo,
                                                         int index = 0);

 private:
  Inject<InitBoyCharacterSignal> initCharacterSignal{this};
  Inject<RequestAddBoyClothGroupSignal> requestClothSignal{this};
};

}  // namespace nuvo
