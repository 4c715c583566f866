#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/registry/CharacterTypes.h"

namespace nuvo {

/// The part of GameData that says how each type of doll looks at first. A type without a row is logged as an error and
/// answered with nothing (or white).
struct CharacterDefaults {
  /// Item ids, in the order in which they are put on. Of the girls only Ada has an outfit.
  static std::vector<std::string> GameDesignDressInfos(GameCharacterTypes type);
  static std::vector<std::string> GameBoyDesignDressInfos(GameBoyCharaterTypes type);
  /// The percentages of each part's three morphs.
  static std::map<RoleMegaTypes, std::array<float, 3>> GameDesignFaceliftInfos(GameCharacterTypes type);
  static Color GameDesignSkinColorByColor(GameCharacterTypes type);
  /// Texture paths.
  static std::map<RoleMegaTypes, std::string> GameDesignSkinColorByTexture(GameCharacterTypes type);
  /// What the name of the node with that part's morphs contains, in lower case.
  static std::string MegaMapping(RoleMegaTypes part);
};

}  // namespace nuvo
