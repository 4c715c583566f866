/*
 * Describes the item panels of the dress, boy dress, nail, makeup and spa scenes as one constant
 * table, and picks the makeup camera for an item in use. A small builder per scene fills in what
 * its categories share, such as the scene id, the template folder and the grid cell, so that a
 * table row names only what differs. The panels get the table by reference and read it without
 * changing it. The two camera functions do not look at the table; they share one test of the
 * category type.
 */
#include "game/registry/ItemPanelData.h"

namespace nuvo {

namespace {

using enum AssetCategoryType;

// The upper body view keeps the height of the whole doll view; mainly z changes, from 37.25 to
// 21.2.
constexpr Vec3 kWholeDoll{-1.44f, 15.81f, 37.25f}, kUpperBody{0, 15.81f, 21.2f};
constexpr Vec3 kFingertips{0.037f, 1.77f, 0.23f}, kFingers{0.037f, 1.79f, 0.17f}, kWrist{0.023f, 1.74f, 0.4f};
// Each face position belongs with one view value: kFace with 30, kFaceCloseUp with 27. Change them
// in pairs.
constexpr Vec3 kFace{-0.09f, 1.56f, 0.69f}, kFaceCloseUp{-0.08f, 1.51f, 0.63f};
constexpr float kFaceView = 30, kFaceCloseUpView = 27;

// The name and the button are separate because they can differ: "Dressup_Earrings" uses the
// "Accessories" button. That category also shows why the types are a list, since it holds both
// earrings and necklaces.
NuvoUICategoryData Girl(std::string name, const std::string& button, std::vector<AssetCategoryType> types,
                        Vec3 camera) {
  // Designated initializers must follow the order of the struct's fields. A field left out keeps
  // its default, so cameraView stays 0 here.
  return {.targetSceneId = GameSceneId::Dress,
          .categoryName = std::move(name),
          .categoryTemplateName = "UIPrefabs/DressUp/Dressup_Category_" + button,
          .itemTemplateName = "UIPrefabs/DressUp/Dressup_Item_button",
          .assetCategoryTypes = std::move(types),
          .itemGrideCellVec = {130, 130},
          .itemGrideSpace = {0, 10},
          .cameraPos = camera};
}

// The category's name comes from the enumerator, so renaming the enumerator also renames the
// category. The template's suffix is independent of it: BoyDU_Top goes with "Tops".
NuvoUICategoryData Boy(AssetCategoryType type, const std::string& button, Vec3 camera) {
  return {.targetSceneId = GameSceneId::BoyDress,
          .categoryName = EnumName(type),
          .categoryTemplateName = "UIPrefabs/BoyDU/BoyDU_Category_" + button,
          .itemTemplateName = "UIPrefabs/BoyDU/BoyDU_Item_button",
          .assetCategoryTypes = {type},
          .itemGrideCellVec = {136, 136},
          .itemGrideSpace = {0, 5},
          .cameraPos = camera};
}

// The name is passed in because it cannot always be derived from the type: "Nail_Color" shows
// Nail_Polish. The item text lands inside the path, so "SmallItem" gives
// "UIPrefabs/Nail/Nail_Drag_SmallItem_Prefab". Cells share a width of 164, and the spacing keeps
// the struct's default of {0, 20}.
NuvoUICategoryData Nail(std::string name, AssetCategoryType type, const std::string& button, const std::string& item,
                        float cellHeight, Vec3 camera, float gridX = 0) {
  return {.targetSceneId = GameSceneId::Nail,
          .categoryName = std::move(name),
          .categoryTemplateName = "UIPrefabs/Nail/Nail_Category_" + button,
          .itemTemplateName = "UIPrefabs/Nail/Nail_Drag_" + item + "_Prefab",
          .assetCategoryTypes = {type},
          .itemGrideX = gridX,
          .itemGrideCellVec = {164, cellHeight},
          .cameraPos = camera};
}

// Each makeup category opens on kFace, even those whose items are dragged. The closer camera comes
// only from GetCategoryTypeCamPos and GetCategoryTypeCamView.
NuvoUICategoryData Makeup(AssetCategoryType type, const std::string& button, const std::string& item, Vec2 cell,
                          float gridX = 12) {
  return {.targetSceneId = GameSceneId::MakeUp,
          .categoryName = EnumName(type),
          .categoryTemplateName = "UIPrefabs/MakeUp/Makeup_Category_" + button,
          .itemTemplateName = "UIPrefabs/MakeUp/Makeup_" + item + "_Item_Prefab",
          .assetCategoryTypes = {type},
          .itemGrideX = gridX,
          .itemGrideCellVec = cell,
          .cameraPos = kFace,
          .cameraView = kFaceView};
}

// Without an item template the category counts as one without items, so the grid and camera fields
// stay at their defaults too. The tool's text supplies both the name and the template.
NuvoUICategoryData Spa(AssetCategoryType type, const std::string& tool) {
  return {.targetSceneId = GameSceneId::Spa,
          .categoryName = "Spa_" + tool,
          .categoryTemplateName = "UIPrefabs/Spa/Spa_Category_" + tool,
          .assetCategoryTypes = {type}};
}

// These are the categories whose rows use the "Click" or "Painting" item template, while the other
// makeup rows use a "Drag" one. The link is kept by hand: a new tapped category needs its type
// here as well, or it gets the close-up camera.
bool IsAppliedByTap(AssetCategoryType type) {
  return type == Makeup_Eyebrow || type == Makeup_Eyecolor || type == Makeup_Eyelash || type == Makeup_Painting;
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references into it
// stay valid.
const std::vector<NuvoUICategoryData>& ItemPanelData::SceneUIBigCategoryGroup() {
  static const std::vector<NuvoUICategoryData> kCategories{
      Girl("Dressup_Dress", "Dress", {Dressup_Dress}, kWholeDoll),
      Girl("Dressup_Top", "Top", {Dressup_Top}, kWholeDoll),
      Girl("Dressup_Bottom", "Bottom", {Dressup_Bottom}, kWholeDoll),
      Girl("Dressup_Shoes", "Shoes", {Dressup_Shoes}, kWholeDoll),
      Girl("Dressup_Earrings", "Accessories", {Dressup_Earrings, Dressup_Necklace}, kUpperBody),

      Boy(BoyDU_Top, "Tops", kWholeDoll),
      Boy(BoyDU_Bottom, "Bottom", kWholeDoll),
      Boy(BoyDU_Shoes, "Shoes", kWholeDoll),
      Boy(BoyDU_Glasses, "Glasses", kUpperBody),

      Nail("Nail_Shape", Nail_Shape, "Shape", "Item", 150, kFingertips),
      Nail("Nail_Color", Nail_Polish, "Color", "Item", 120, kFingertips),
      Nail("Nail_Pattern", Nail_Pattern, "Pattern", "Item", 150, kFingertips),
      Nail("Nail_Ring", Nail_Ring, "Ring", "SmallItem", 115, kFingers),
      Nail("Nail_Accessories", Nail_Accessories, "Bracelet", "SmallItem", 130, kWrist, 26),

      Makeup(Makeup_Eyebrow, "EyeBrow", "Click", {164, 150}),
      Makeup(Makeup_EyeShadow, "EyeShadow", "Drag", {164, 150}),
      Makeup(Makeup_Lipstick, "Lipstick", "Drag", {164, 120}),
      Makeup(Makeup_Lipgloss, "Lipgloss", "LipGloss_Drag", {164, 120}),
      Makeup(Makeup_Eyelash, "EyeLash", "Click", {164, 150}),
      Makeup(Makeup_Eyeline, "EyeLine", "Drag", {240, 110}),
      Makeup(Makeup_Eyecolor, "EyeColor", "Click", {164, 150}),
      Makeup(Makeup_Cheek, "Cheek", "Drag", {164, 150}, 9),
      Makeup(Makeup_Painting, "Paintting", "Painting", {164, 150}),

      Spa(Spa_Cleanser, "Cleanser"),
      Spa(Spa_Mask, "Mask"),
      Spa(Spa_Pimple, "Pimple"),
      Spa(Spa_Nosestrip, "Nosestrip"),
      Spa(Spa_Steam, "Steam"),
      Spa(Spa_Pouch, "Pouch"),
      Spa(Spa_Concealer, "Concealer"),
      Spa(Spa_Perfume, "Perfume"),
  };
  return kCategories;
}

// Any type that is not applied by tap gets the close-up, makeup or not. Makeup_Eyelash gives
// kFace, Makeup_Lipstick gives kFaceCloseUp.
Vec3 ItemPanelData::GetCategoryTypeCamPos(AssetCategoryType type) {
  return IsAppliedByTap(type) ? kFace : kFaceCloseUp;
}

// Uses the same test as the position, so the two results always form a matching pair.
float ItemPanelData::GetCategoryTypeCamView(AssetCategoryType type) {
  return IsAppliedByTap(type) ? kFaceView : kFaceCloseUpView;
}

}  // namespace nuvo
