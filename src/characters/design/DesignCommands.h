#pragma once

#include "characters/dressing/GameCharacterController.h"
#include "engine/flow/Command.h"
#include "engine/flow/Signal.h"
#include "game/registry/CharacterTypes.h"

/// Give a girl the look of one of the girl types.
namespace nuvo {

using DesignSignal = Signal<GameCharacterTypes, Ref<GameCharacterController>>;
struct GameDesignDressSignal : DesignSignal {};
struct GameDesignFaceliftSignal : DesignSignal {};
struct GameDesignSkinColorByColorSignal : DesignSignal {};
struct GameDesignSkinColorByTextureSignal : DesignSignal {};
struct GameDesignCharacterFinishedSignal : Signal<> {};

/// A part of her face, one of its morph channels, and a percentage.
struct GameMegaMorphSignal : Signal<Ref<GameCharacterController>, RoleMegaTypes, int, float> {};

class GameMegaMorphCommand : public Command {
 public:
  void Execute() override;

 private:
  Inject<GameCharacterController> curCharacterController{this};
  Inject<RoleMegaTypes> roleMegaType{this};
  Inject<int> roleMegaIndex{this};
  Inject<float> roleMegaContent{this};
};

class DesignCommand : public Command {
 protected:
  /// Logs when she has no node.
  bool HasCharacter() const;

  Inject<GameCharacterTypes> type{this};
  Inject<GameCharacterController> character{this};
};

/// Puts on the type's outfit in place of all she wears, and lasts until it is on.
class GameDesignDressCommand : public DesignCommand {
 public:
  /// Takes the saved outfit instead: the boy's if there is one, else the girl's.
  bool isRecordData = false;

  void Execute() override;

 private:
  std::vector<std::string> ChooseOutfit();
  Routine ReleaseWhenDressed();

  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};
};

class GameDesignFaceliftCommand : public DesignCommand {
 public:
  void Execute() override;

 private:
  Inject<GameMegaMorphSignal> morphSignal{this};
};

class GameDesignSkinColorByColorCommand : public DesignCommand {
 public:
  void Execute() override;
};

class GameDesignSkinColorByTextureCommand : public DesignCommand {
 public:
  void Execute() override;

 private:
  Inject<GameDesignCharacterFinishedSignal> finishedSignal{this};
};

}  // namespace nuvo
