#pragma once

#include "characters/dressing/DressController.h"
#include "characters/dressing/GameCharacterController.h"

namespace nuvo {

/// The owner of every doll on the girl's skeleton.
class GamePlayerDressController : public DressControllerOf<GameCharacterController> {
 public:
  GamePlayerDressController() { currentCategory = "Dressup_Dress"; }

  /// The player's girl, who is made once and lives across scenes. Only the call that makes her can dress her.
  Ref<GameCharacterController> CreateMainCharacter(bool loadBasicDress);
  /// A doll that wears nothing yet and dies with the scene. It replaces one of the same name and becomes the current.
  Ref<GameCharacterController> CreateNewCharaterTrans(const std::string& name,
                                                      DressPersonType personType = DressPersonType::nuvo,
                                                      int index = 0);
  /// Makes one if there is none.
  Ref<GameCharacterController> GetCharacterControllerByName(const std::string& name);

 private:
  Inject<InitCharacterSignal> initCharacterSignal{this};
  Inject<RequestAddClothGroupSignal> requestClothSignal{this};
};

}  // namespace nuvo
