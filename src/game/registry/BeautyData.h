#pragma once

#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/items/AssetCategoryType.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace nuvo {

class Node;

enum class HairType { Default, Hair_02, Hair_03, Hair_04, Hair_05, Hair_06, Hair_07, Hair_08, Horsetail, Chaplet };
NUVO_ENUM(HairType, Default, Hair_02, Hair_03, Hair_04, Hair_05, Hair_06, Hair_07, Hair_08, Horsetail, Chaplet);

enum class GameClinicItemId { None, Injector, Termomete, Stethoscope, Pill, Spray, Corron, IceBag, Perspective };
NUVO_ENUM(GameClinicItemId, None, Injector, Termomete, Stethoscope, Pill, Spray, Corron, IceBag, Perspective);

/// The nail item that a shape makes on a finger.
struct NailModel {
  std::string NailAssetItemId, NailFingerId, NailModelPath;
};

/// The part of GameData that the views of the beauty scenes share.
class BeautyData {
 public:
  BeautyData();

  // ---- Hair salon

  /// The item id of a style in a dye; empty, with a logged error, for a pair that the salon does not have.
  static std::string HairTypeID(HairType style, AssetColorType dye);

  // ---- Nail salon. A finger is the name of its collider: "nail_collider01", or "ring_collider01" for rings.

  /// These two log an error and answer empty or None for an unknown key.
  static std::string getNailRingModel(const std::string& ringId);
  static AssetCategoryType getNailNailCategoryType(const std::string& finger);
  /// Whether the shape table has that item.
  static bool IsNailShape(const std::string& shapeId);
  /// The first model for an unknown pair.
  static std::string getNailNailModel(const std::string& shapeId, const std::string& finger);

  /// What each finger wears, for the whole run. An id ending in "_000" is nothing; an unknown finger gives "".
  std::string getCurRingId(const std::string& finger) const;
  std::string getCurShapeId(const std::string& finger) const;
  std::string getCurPolishId(const std::string& finger) const;
  std::string getCurPatternId(const std::string& finger) const;
  void setCurRingId(const std::string& finger, const std::string& id) { curRingIds_[finger] = id; }
  void setCurShapeId(const std::string& finger, const std::string& id) { curShapeIds_[finger] = id; }
  void setCurPolishId(const std::string& finger, const std::string& id) { curPolishIds_[finger] = id; }
  void setCurPatternId(const std::string& finger, const std::string& id) { curPatternIds_[finger] = id; }
  std::string CurAccessoriesId = "nail_accessories_item_000";

  // ---- Spa

  /// Texture coordinates on the face.
  static constexpr std::array<Vec2, 7> mRandPimplePos{{{0.3848f, 0.8f},
                                                       {0.4609f, 0.7764f},
                                                       {0.3262f, 0.6465f},
                                                       {0.2461f, 0.5654f},
                                                       {0.5566f, 0.6093f},
                                                       {0.6064f, 0.5361f},
                                                       {0.5127f, 0.4121f}}};
  /// The pimples that the tool and the swab have yet to clean.
  std::vector<Vec2> listPimeplePos, listPimepleSwabPos;
  /// The tools' own check points.
  std::vector<Vec2> listSpaNozzlePos, listSpaPaintPos;
  std::vector<Vec3> listSpaPutPos;
  std::vector<Ref<Node>> listNoseStripTrans;
  bool spaDropItemInUse = false;

  /// Brings back the pimples, the unfinished categories and the hints.
  void InitSpaToolsData();
  /// Empty for anything but a spa tool.
  static std::string GetNextSpaCategoryName(AssetCategoryType finished);

  // ---- Clinic: which tools are done

  void InitClinicData() { completedClinicItems_.clear(); }
  bool GetClinicItemState(GameClinicItemId tool) const { return completedClinicItems_.contains(tool); }
  void SetClinicItemState(GameClinicItemId tool, bool done);

  // ---- Makeup

  /// What was applied in this visit, by category and by item.
  std::vector<AssetCategoryType> MakeupToolsRecordList;
  std::vector<std::string> MakeupToolsRecordNameList;
  /// The face painting applied last.
  std::string lastPaintingData;

  // ---- Hints and scores

  /// The tools that need no hint any more.
  std::vector<AssetCategoryType> listTipCategoryDatas;
  bool isTipShow = false;

  /// The categories finished in this visit.
  std::vector<AssetCategoryType> listSpaOverCategory, listMakeupOverCategory, listNailOverCategory,
      listSchoolOverCategory;
  int GetMakeupScore() const;
  int GetNailScore() const;
  int GetSchoolScore() const;

 private:
  std::map<std::string, std::string> curRingIds_, curShapeIds_, curPolishIds_, curPatternIds_;
  std::set<GameClinicItemId> completedClinicItems_;
};

}  // namespace nuvo
