#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Signal.h"

namespace nuvo {

class Node;
enum class GameBoyCharaterTypes;

/// Basic is a character's recorded or default outfit.
enum class GameDressGroup { None = -1, Basic = 0 };
enum class DressPersonType { none, nuvo };

/// Tells the components on a new character's node who it is.
struct NuvoCharacterData {
  Ref<Node> targetBoneTrans;
  std::string targetPersonName;
  DressPersonType targetPersonType = DressPersonType::nuvo;
  int targetPersonIndex = 0;
};

struct InitCharacterSignal : Signal<NuvoCharacterData> {};
struct InitBoyCharacterSignal : Signal<NuvoCharacterData> {};

/// Asks the girl of that name to put on a whole outfit.
struct RequestAddClothGroupSignal : Signal<std::string, GameDressGroup> {};
/// Asks every boy of that type, whatever his name.
struct RequestAddBoyClothGroupSignal : Signal<std::string, GameBoyCharaterTypes, GameDressGroup> {};

/// A character's name and an action number: see GameAnimtorController.
struct RequestPlayAnimSignal : Signal<std::string, int> {};
/// An item of the category of that name has been chosen in a boutique.
struct DressAniPlaySignal : Signal<std::string> {};

}  // namespace nuvo
