/*
 * Names the categories, colours and kinds by which wearables are sorted, and describes each
 * enumeration so that names and values can be turned into each other. Catalogue rows hold the
 * names as text; ItemConfigData::IsWearable parses the category and the colour, and
 * GetNuvoAssetDataById hands both on as enum values. A name must therefore stand in the
 * enumeration and in its description alike, and renaming one breaks its match with stored rows.
 */
#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

// clang-format off
/// The category of a wearable. The catalogue stores the name; the dressing rules go by the numbers.
enum class AssetCategoryType {
  None = 0,
  Basic_Body = 1, Basic_Head, Basic_Eye, Basic_Brow, Basic_Eyelash, Basic_EyeShadow,
  Nail_Hand = 7,
  // The count runs from 110 to 116 for Dressup_Earrings; 117 has no name, so the necklace needs
  // its own number.
  Dressup_Dress = 110, Dressup_Hair, Dressup_Skirts, Dressup_Shoes, Dressup_Bottom, Dressup_Top, Dressup_Earrings,
  Dressup_Necklace = 118,
  // Haute_ and Mall_ list the same ten kinds in the same order, so a Mall_ number is its Haute_
  // number plus 20: Haute_Shoes is 133 and Mall_Shoes 153. A name inserted in one of them shifts
  // those after it.
  Haute_Dress = 130, Haute_Hair, Haute_Bottoms, Haute_Shoes, Haute_Socks, Haute_Tops, Haute_Earring, Haute_Glasses,
  Haute_Necklace, Haute_Gloves,
  Mall_Dress = 150, Mall_Hair, Mall_Bottoms, Mall_Shoes, Mall_Socks, Mall_Tops, Mall_Earring, Mall_Glasses,
  Mall_Necklace, Mall_Gloves,
  Makeup_Eyebrow = 210, Makeup_Eyecolor, Makeup_Eyelash, Makeup_Eyeline, Makeup_EyeShadow, Makeup_Lipstick,
  Makeup_Lipgloss, Makeup_Cheek, Makeup_Painting,
  Photo_BgTxture = 310, Photo_AlbumImage,
  Spa_Cleanser = 410, Spa_Mask, Spa_Pimple, Spa_Nosestrip, Spa_Steam, Spa_Pouch, Spa_Concealer, Spa_Perfume,
  // Spa_Perfume has already counted up to 417, so both names stand for one value and compare
  // equal; a switch cannot list both as cases. Spa_PimpleSwab goes on at 418.
  Spa_Towel = 417, Spa_PimpleSwab,
  Basic_BoyBody = 501, Basic_BoyHead, Basic_BoyEye,
  Clinic_Hospitalgown = 430,
  HairSalon_Hair = 510, HairSalon_Messy,
  Nail_Nail_1 = 520, Nail_Nail_2, Nail_Nail_3, Nail_Nail_4, Nail_Nail_5, Nail_Ring, Nail_Shape, Nail_Polish,
  Nail_Pattern, Nail_Accessories,
  BoyDU_Top = 610, BoyDU_Bottom, BoyDU_Shoes, BoyDU_Glasses, BoyDU_Hair, BoyDU_Accessories,
  School_Talk = 630, School_Hair, School_Kiss, School_Face, School_Ogle, School_Smile
};

// NUVO_ENUM takes at most 50 names, so these are given in two parts.
BOOST_DESCRIBE_ENUM_BEGIN(AssetCategoryType)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, AssetCategoryType,
  None, Basic_Body, Basic_Head, Basic_Eye, Basic_Brow, Basic_Eyelash, Basic_EyeShadow, Nail_Hand, Dressup_Dress,
  Dressup_Hair, Dressup_Skirts, Dressup_Shoes, Dressup_Bottom, Dressup_Top, Dressup_Earrings, Dressup_Necklace,
  Haute_Dress, Haute_Hair, Haute_Bottoms, Haute_Shoes, Haute_Socks, Haute_Tops, Haute_Earring, Haute_Glasses,
  Haute_Necklace, Haute_Gloves, Mall_Dress, Mall_Hair, Mall_Bottoms, Mall_Shoes, Mall_Socks, Mall_Tops, Mall_Earring,
  Mall_Glasses, Mall_Necklace, Mall_Gloves, Makeup_Eyebrow, Makeup_Eyecolor, Makeup_Eyelash, Makeup_Eyeline,
  Makeup_EyeShadow, Makeup_Lipstick, Makeup_Lipgloss, Makeup_Cheek, Makeup_Painting, Photo_BgTxture, Photo_AlbumImage)
BOOST_DESCRIBE_PP_FOR_EACH(BOOST_DESCRIBE_ENUM_ENTRY, AssetCategoryType,
  Spa_Cleanser, Spa_Mask, Spa_Pimple, Spa_Nosestrip, Spa_Steam, Spa_Pouch, Spa_Concealer, Spa_Perfume, Spa_Towel,
  Spa_PimpleSwab, Basic_BoyBody, Basic_BoyHead, Basic_BoyEye, Clinic_Hospitalgown, HairSalon_Hair, HairSalon_Messy,
  Nail_Nail_1, Nail_Nail_2, Nail_Nail_3, Nail_Nail_4, Nail_Nail_5, Nail_Ring, Nail_Shape, Nail_Polish, Nail_Pattern,
  Nail_Accessories, BoyDU_Top, BoyDU_Bottom, BoyDU_Shoes, BoyDU_Glasses, BoyDU_Hair, BoyDU_Accessories, School_Talk,
  School_Hair, School_Kiss, School_Face, School_Ogle, School_Smile)
BOOST_DESCRIBE_ENUM_END(AssetCategoryType)

enum class AssetColorType {
  // The numbers count up from 0: None is 0, Default 1 and Color_Red 2. None and Default are names
  // like the others, so an item with either as its colour can still be wearable.
  None, Default, Color_Red, Color_Pink, Color_Powder, Color_Navy, Color_Young, Color_Blue, Color_Green, Color_Yellow,
  Color_Purple, Color_DarkGreen, Color_Naturals, Color_Orange, Color_OrangeRed, Color_Lime, Color_Cyan, Color_Mauve,
  Color_Brown, Color_LightBrown, Color_LightNaturals, Color_LightYellow
};
NUVO_ENUM(AssetColorType,
  None, Default, Color_Red, Color_Pink, Color_Powder, Color_Navy, Color_Young, Color_Blue, Color_Green, Color_Yellow,
  Color_Purple, Color_DarkGreen, Color_Naturals, Color_Orange, Color_OrangeRed, Color_Lime, Color_Cyan, Color_Mauve,
  Color_Brown, Color_LightBrown, Color_LightNaturals, Color_LightYellow);
// clang-format on

/// The kinds of a wearable's assets; an asset's `id` is one of these names.
enum class DressAssetType { Icon, Model, Material };
NUVO_ENUM(DressAssetType, Icon, Model, Material);

// Compared by name: GetBasicAssetDataByCategory looks for the text of Basic in a wearable's
// `basicType`.
enum class AssetBasicType { Basic, Normal };
NUVO_ENUM(AssetBasicType, Basic, Normal);

}  // namespace nuvo
