#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/items/NuvoAssetData.h"
#include "engine/core/Math.h"
#include "game/rewards/IDressScore.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class DressController;
class GameData;
class GameRecordStateModel;
class ItemConfigModel;
struct ChangeColorButtonSignal;
struct NuvoCharacterData;
struct UICategoryItemButtonSelectSignal;

/// What one doll wears; a view on the doll's own node. Requests queue up while their items load, and then the doll
/// changes in one step. Every put-on needs a fresh record, which the doll keeps until the item comes off.
class CharacterController : public GameView, public IDressScore {
 public:
  using Item = std::shared_ptr<NuvoAssetData>;
  using Meshes = std::vector<Ref<SkinnedMeshRenderer>>;

  std::string selfCharacterName;
  /// The doll's node, and its parent.
  Ref<Node> mCharacterTrans, mCharacterRootTrans;

  /// Puts an item on with whatever it must be worn with. Dropped during a change.
  void RequestNewClothByClothAssetData(Item item, bool showEffect);
  void RequestNewClothByClothAssetData(const std::string& itemId, bool showEffect);
  /// Takes an item off, and puts on what the default outfit has in its place. Dropped during a change.
  void RemoveClothByClothAssetData(Item item, bool showEffect);
  void RemoveClothByClothAssetData(const std::string& itemId, bool showEffect);
  /// Puts on just that item, and is never dropped.
  void RequestNewClothByDesign(Item item, bool showEffect);
  void RequestNewClothByDesign(const std::string& itemId, bool showEffect);

  /// Whether everything asked for is on.
  bool IsAllClothReady() const { return requestClothList_.empty() && !isChangeCloth_; }
  /// Whether a change is pending or running.
  bool IsProcessCloth() const { return isProcessClothList_; }
  /// From this frame's end on, bounded as ClothesBound says.
  Routine WaitForClothes();
  /// Of a wait for IsAllClothReady: the clothes may be downloads.
  Bound ClothesBound() const;

  /// Null where nothing is worn.
  Item GetDressupStatusRef(AssetCategoryType category) const;
  const std::map<AssetCategoryType, Item>& GetDressupStatusDic() const { return dicDressupStatus_; }
  /// The meshes of the "Dressup" categories by the category's name. Those of an item that came off read as empty.
  const std::map<std::string, Meshes>& GetDressupSkinedMeshRendersDic() const { return dicDressupSkinedMeshRenders_; }
  std::vector<std::string> GetDressTagsByCategory(AssetCategoryType category) const;

  /// Neither saves while nothing is worn.
  void SaveClothRecord();
  /// Saves the outfit as SaveClothRecord does, with one id in place of another; answers whether that one is worn.
  bool SaveHairRecord(const std::string& oldId, const std::string& newId);

  /// Starts a quick turn. The defaults are the main camera and the doll.
  void MakeCharacterFaceToCamera(Ref<Node> camera = {}, Ref<Node> target = {});
  bool IsFacingCamera() const { return mIsFaceToCamera_; }
  void StopFacingCamera() { mIsFaceToCamera_ = false; }
  /// A hidden doll is moved far out of sight, and goes on moving.
  void ShowOrHideCharacter(bool show);

  /// Destroys all that is worn.
  void ClearDressupStatusRef();
  /// The same, and drops what was asked for.
  void CleanAllDressupRef();

  void Update() override;

 protected:
  /// Null only while the game shuts down.
  virtual DressController* Owner() const = 0;
  virtual void RequestAssets(const Item& item) = 0;
  virtual std::vector<std::string> DefaultOutfit() const = 0;
  /// The category that one must be worn with.
  virtual std::optional<AssetCategoryType> NecessaryFor(AssetCategoryType category) const = 0;
  /// Clear leaves an item's materials as they are.
  virtual Color ColorOf(const NuvoAssetData& item) const;
  /// False for items that are dressed and then forgotten.
  virtual bool IsRecorded(AssetCategoryType category) const { return true; }
  /// What SaveClothRecord and SaveHairRecord store for the ids of the worn items.
  virtual std::vector<std::string> OutfitToSave() const { return WornIds(); }
  virtual void StoreOutfit(const std::vector<std::string>& ids) = 0;
  /// Runs when the doll has changed. It must lead to EndChange.
  virtual void OnChanged() = 0;

  void OnUnRegister() override { DropRequests(); }
  void InitCharacter(const NuvoCharacterData& data);
  void EndChange();
  bool IsChanging() const { return isChangeCloth_; }

  static std::span<const AssetCategoryType> ConflictsOf(AssetCategoryType category);
  bool Wears(AssetCategoryType category) const { return dicDressupStatus_.contains(category); }
  std::vector<std::string> WornIds() const;
  /// `points` for each of the categories that is worn, and once for any jewellery.
  int ScoreOutfit(int points, std::initializer_list<AssetCategoryType> categories) const;
  /// Null, with an error, for an id that is no wearable.
  Item NewItem(const std::string& itemId) const;
  std::vector<Item> DefaultItems() const;

  Inject<ItemConfigModel> itemConfigModel{this};
  Inject<GameData> gameData{this};
  Inject<GameRecordStateModel> recordStateModel{this};

 private:
  void DropRequests();
  void TurnToCamera();
  void ChangeClothes();
  void ProcessChangeCloth(NuvoAssetData& item);
  void AddDressupStatusRef(const Item& item);
  void TakeOff(AssetCategoryType category);

  std::vector<Item> requestClothList_, removeClothList_;
  std::map<AssetCategoryType, Item> dicDressupStatus_;
  std::map<std::string, Meshes> dicDressupSkinedMeshRenders_;
  bool isProcessClothList_ = false, isChangeCloth_ = false;
  Quat mTargetRotation_ = kNoRotation;
  bool mIsFaceToCamera_ = false;

  Inject<ChangeColorButtonSignal> changeColorButtonSignal{this};
  Inject<UICategoryItemButtonSelectSignal> buttonSelectSignal{this};
};

}  // namespace nuvo
