/*
 * Holds what the beauty scenes share during a run: what each finger wears, the spa's remaining
 * work, the finished clinic tools and the scores. Item and model ids are computed from numbers
 * instead of being kept in tables, so lookups rebuild the possible ids and compare. The scores are
 * worked out on demand from the public lists of finished categories, which the views must fill.
 */
#include "game/registry/BeautyData.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace nuvo {

namespace {

using enum AssetCategoryType;

constexpr int kFingers = 5, kNailShapes = 6, kRings = 12;
constexpr int kMakeupBaseScore = 120, kScorePerCategory = 40;

std::string NailFinger(int finger) { return fmt::format("nail_collider{:02}", finger); }

NailModel NailModelOf(int shape, int finger) {
  // The models are numbered shape by shape, five fingers each. Shape 2 on finger 3 gives (2 - 1) *
  // 5 + 3 = 8, so "nail_nail_item_008".
  return {fmt::format("nail_nailshape_item_{:03}", shape), NailFinger(finger),
          fmt::format("nail_nail_item_{:03}", (shape - 1) * kFingers + finger)};
}

std::string WornOn(const std::map<std::string, std::string>& ids, const std::string& finger) {
  // Uses find, since [] would add an entry for an unknown finger and cannot be used on a const
  // map.
  const auto found = ids.find(finger);
  return found == ids.end() ? "" : found->second;
}

// Adds 40 for each occurrence, so a category that is in the finished list twice earns 80.
// Categories outside the earning ones add nothing.
int ScoreOf(const std::vector<AssetCategoryType>& finished, std::initializer_list<AssetCategoryType> earning) {
  int score = 0;
  for (const AssetCategoryType category : earning)
    score += kScorePerCategory * int(std::ranges::count(finished, category));
  return score;
}

}  // namespace

BeautyData::BeautyData() {
  InitSpaToolsData();
  for (int finger = 1; finger <= kFingers; ++finger) {
    // Rings have their own finger names. Asking for a ring with a "nail_collider" name finds
    // nothing and gives "".
    curRingIds_[fmt::format("ring_collider{:02}", finger)] = "nail_ring_item_000";
    // What is kept here is the model of shape 1 on this finger, "nail_nail_item_003" for finger 3,
    // and not the item id of the shape.
    curShapeIds_[NailFinger(finger)] = NailModelOf(1, finger).NailModelPath;
    curPolishIds_[NailFinger(finger)] = "nail_nailpolish_item_001";
    curPatternIds_[NailFinger(finger)] = "nail_nailpattern_item_000";
  }
}

std::string BeautyData::HairTypeID(HairType style, AssetColorType dye) {
  // A dye's place in this array is the last number of the item id, so reordering it would change
  // the ids. Horsetail in Color_Red gives "hairsalon_hair_item_009_3".
  constexpr std::array kDyes{AssetColorType::Color_LightBrown, AssetColorType::Color_LightYellow,
                             AssetColorType::Color_Red,        AssetColorType::Color_Mauve,
                             AssetColorType::Color_Cyan,       AssetColorType::Color_Blue,
                             AssetColorType::Color_Purple,     AssetColorType::Color_Lime};
  const auto column = std::ranges::find(kDyes, dye);
  if (column == kDyes.end() || style < HairType::Default || style > HairType::Chaplet) {
    Log::Error("There is no hair {} in {}", EnumName(style), EnumName(dye));
    return "";
  }
  return fmt::format("hairsalon_hair_item_{:03}_{}", int(style) + 1, column - kDyes.begin() + 1);
}

std::string BeautyData::getNailRingModel(const std::string& ringId) {
  // Only rings 001 to 012 have a model. The "nail_ring_item_000" of a bare finger ends in the
  // error below, so check for it before calling.
  for (int ring = 1; ring <= kRings; ++ring)
    if (ringId == fmt::format("nail_ring_item_{:03}", ring)) return fmt::format("Nail/Ring/models/ring_{:03}", ring);
  Log::Error("There is no ring \"{}\"", ringId);
  return "";
}

AssetCategoryType BeautyData::getNailNailCategoryType(const std::string& finger) {
  // Relies on the categories of the five fingers following one another in the enum from
  // Nail_Nail_1: "nail_collider03" gives the one two places after it.
  for (int index = 0; index < kFingers; ++index)
    if (finger == NailFinger(index + 1)) return AssetCategoryType(int(Nail_Nail_1) + index);
  Log::Error("There is no finger \"{}\"", finger);
  return None;
}

bool BeautyData::IsNailShape(const std::string& shapeId) {
  // The item id of a shape is the same for all fingers, so finger 1 stands for them.
  for (int shape = 1; shape <= kNailShapes; ++shape)
    if (shapeId == NailModelOf(shape, 1).NailAssetItemId) return true;
  return false;
}

std::string BeautyData::getNailNailModel(const std::string& shapeId, const std::string& finger) {
  for (int shape = 1; shape <= kNailShapes; ++shape) {
    for (int number = 1; number <= kFingers; ++number) {
      const NailModel model = NailModelOf(shape, number);
      if (model.NailAssetItemId == shapeId && model.NailFingerId == finger) return model.NailModelPath;
    }
  }
  // Unlike the lookups above, this falls back without a log entry, to "nail_nail_item_001".
  return NailModelOf(1, 1).NailModelPath;
}

std::string BeautyData::getCurRingId(const std::string& finger) const { return WornOn(curRingIds_, finger); }
std::string BeautyData::getCurShapeId(const std::string& finger) const { return WornOn(curShapeIds_, finger); }
std::string BeautyData::getCurPolishId(const std::string& finger) const { return WornOn(curPolishIds_, finger); }
std::string BeautyData::getCurPatternId(const std::string& finger) const { return WornOn(curPatternIds_, finger); }

void BeautyData::InitSpaToolsData() {
  listPimeplePos.assign(mRandPimplePos.begin(), mRandPimplePos.end());
  // The swab gets its own copy, so that removing a pimple from one list leaves the other alone.
  listPimepleSwabPos = listPimeplePos;
  listSpaOverCategory.clear();
  listTipCategoryDatas.clear();
}

// Gives the step after the finished one, from the cleanser to the perfume.
std::string BeautyData::GetNextSpaCategoryName(AssetCategoryType finished) {
  switch (finished) {
    case Spa_Cleanser:
      return "Spa_Mask";
    case Spa_Mask:
      return "Spa_Pimple";
    case Spa_Pimple:
    // The swab belongs to the pimple step, so both lead to the nose strip.
    case Spa_PimpleSwab:
      return "Spa_Nosestrip";
    case Spa_Nosestrip:
      return "Spa_Steam";
    case Spa_Steam:
      return "Spa_Pouch";
    case Spa_Pouch:
      return "Spa_Concealer";
    case Spa_Concealer:
    // The perfume is the last step and names itself. A caller that walks the chain must stop there
    // and not wait for an empty name.
    case Spa_Perfume:
      return "Spa_Perfume";
    default:
      return "";
  }
}

void BeautyData::SetClinicItemState(GameClinicItemId tool, bool done) {
  if (done) {
    completedClinicItems_.insert(tool);
  } else {
    completedClinicItems_.erase(tool);
  }
}

int BeautyData::GetMakeupScore() const {
  // Makeup alone starts from a base: a finished cheek and lipstick give 120 + 2 * 40 = 200. The
  // nail and school scores start at 0.
  return kMakeupBaseScore + ScoreOf(listMakeupOverCategory, {Makeup_Cheek, Makeup_Eyeline, Makeup_EyeShadow,
                                                             Makeup_Lipgloss, Makeup_Lipstick, Makeup_Painting});
}

int BeautyData::GetNailScore() const {
  return ScoreOf(listNailOverCategory, {Nail_Accessories, Nail_Pattern, Nail_Polish, Nail_Ring, Nail_Shape});
}

int BeautyData::GetSchoolScore() const {
  return ScoreOf(listSchoolOverCategory,
                 {School_Face, School_Hair, School_Kiss, School_Ogle, School_Smile, School_Talk});
}

}  // namespace nuvo
