/*
 * Answers what a doll looks like at first from fixed tables, without keeping any state that
 * changes. The girls' morphs, skin colour and skin texture come from one row per girl, found
 * through LookOf, so these three answers can't disagree about who has a row. Outfits are separate:
 * a literal list for Ada, and for the boys five numbers that BoyOutfit turns into item ids.
 */
#include "game/registry/CharacterDefaults.h"

#include "engine/core/Log.h"

namespace nuvo {

namespace {

using enum GameCharacterTypes;
using Morphs = std::array<float, 3>;

struct GirlLook {
  Morphs morphs;
  Color skinColor;
  int skinNumber;
};

// Returns null for a type without a row, None included, and leaves the logging to the caller. The
// pointer stays valid until the program ends, because the map is static and const.
const GirlLook* LookOf(GameCharacterTypes type) {
  static const std::map<GameCharacterTypes, GirlLook> kLooks{
      {Ada, {{0, 0, 0}, {0, 0, 0, 1}, 0}},
      {Bella, {{100, 0, 0}, {1, 0, 0, 1}, 1}},
      {Kelly, {{0, 100, 0}, {0, 1, 0, 1}, 2}},
      {Regina, {{0, 0, 100}, {0, 0, 1, 1}, 3}},
  };
  const auto found = kLooks.find(type);
  return found == kLooks.end() ? nullptr : &found->second;
}

// Body, head and eye share the body number; the rest have their own. Nerd's (1, 7, 7, 7, 3) gives
// "model_basic_001_boy_body_001", "dressup_boy_top_item_007_1" and "dressup_boy_hair_item_003_1".
// All five are plain ints, so swapped arguments still compile: mind that shoes come before bottom.
std::vector<std::string> BoyOutfit(int body, int top, int shoes, int bottom, int hair) {
  const auto part = [&](const char* name) { return fmt::format("model_basic_001_boy_{}_{:03}", name, body); };
  const auto item = [](const char* name, int number) {
    return fmt::format("dressup_boy_{}_item_{:03}_1", name, number);
  };
  return {part("body"),         part("head"),           part("eye"),       item("top", top),
          item("shoes", shoes), item("bottom", bottom), item("hair", hair)};
}

}  // namespace

std::vector<std::string> CharacterDefaults::GameDesignDressInfos(GameCharacterTypes type) {
  if (type != Ada) {
    Log::Error("can't find {}", EnumName(type));
    return {};
  }
  return {"model_basic_001_girl_body_001",
          "model_basic_001_girl_head_001",
          "model_basic_001_girl_eyeshadow_001",
          "model_makeup_001_eyebrow_001",
          "model_makeup_001_eyecolor_001",
          "model_makeup_001_eyelash_001",
          "hairsalon_hair_item_003_1",
          "dressup_bottom_item_001_1",
          "dressup_shoes_item_001_1",
          "dressup_top_item_001_1",
          "nail_nail_item_001",
          "nail_nail_item_002",
          "nail_nail_item_003",
          "nail_nail_item_004",
          "nail_nail_item_005"};
}

std::vector<std::string> CharacterDefaults::GameBoyDesignDressInfos(GameBoyCharaterTypes type) {
  switch (type) {
    case GameBoyCharaterTypes::Nerd:
      return BoyOutfit(1, 7, 7, 7, 3);
    case GameBoyCharaterTypes::Rebel:
      return BoyOutfit(4, 1, 10, 10, 1);
    case GameBoyCharaterTypes::Artist:
      return BoyOutfit(2, 11, 2, 8, 5);
    case GameBoyCharaterTypes::Musician:
      return BoyOutfit(3, 10, 4, 1, 4);
    case GameBoyCharaterTypes::Jock:
      return BoyOutfit(5, 2, 3, 2, 2);
    default:
      Log::Error("can't find {}", EnumName(type));
      return {};
  }
}

std::map<RoleMegaTypes, Morphs> CharacterDefaults::GameDesignFaceliftInfos(GameCharacterTypes type) {
  const GirlLook* look = LookOf(type);
  if (!look) {
    Log::Error("can't find {}", EnumName(type));
    return {};
  }
  // All four parts get the same three numbers, so Bella has 100, 0, 0 on each. These are exactly
  // the parts that MegaMapping can name.
  return {{RoleMegaTypes::Head, look->morphs},
          {RoleMegaTypes::Eyecolor, look->morphs},
          {RoleMegaTypes::Eyebrow, look->morphs},
          {RoleMegaTypes::Eyelash, look->morphs}};
}

Color CharacterDefaults::GameDesignSkinColorByColor(GameCharacterTypes type) {
  if (const GirlLook* look = LookOf(type)) return look->skinColor;
  Log::Error("can't find");
  // White differs from all four rows. Black would not do as a fallback, since it is Ada's own
  // colour.
  return {1, 1, 1, 1};
}

std::map<RoleMegaTypes, std::string> CharacterDefaults::GameDesignSkinColorByTexture(GameCharacterTypes type) {
  const GirlLook* look = LookOf(type);
  if (!look) {
    Log::Error("can't find");
    return {};
  }
  // Padded to three digits: Bella's number 1 gives "Skin/body_001", and Ada's 0 gives
  // "Skin/body_000".
  return {{RoleMegaTypes::Body, fmt::format("Skin/body_{:03}", look->skinNumber)},
          {RoleMegaTypes::Head, fmt::format("Skin/head_{:03}", look->skinNumber)}};
}

std::string CharacterDefaults::MegaMapping(RoleMegaTypes part) {
  switch (part) {
    case RoleMegaTypes::Head:
      return "head_";
    case RoleMegaTypes::Eyecolor:
      return "eyecolor_";
    case RoleMegaTypes::Eyebrow:
      return "eyebrow_";
    case RoleMegaTypes::Eyelash:
      return "eyelash_";
    // Body ends up here too, as it has a texture but no morphs.
    default:
      Log::Error("can't find");
      return "";
  }
}

}  // namespace nuvo
