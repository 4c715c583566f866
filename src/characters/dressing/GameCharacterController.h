#pragma once

#include "characters/dressing/CharacterController.h"

namespace nuvo {

class GamePlayerDressController;
enum class GameDressGroup;
struct InitCharacterSignal;
struct RequestAddClothGroupSignal;
struct RequestClothAssetBundleSignal;
struct RequestPlayAnimSignal;

/// A doll on the girl's skeleton. Her change lasts two frames more, and always saves the main girl's outfit.
class GameCharacterController : public CharacterController {
 public:
  static constexpr const char* kMainName = "MainCharacter";

  GameCharacterController() { selfCharacterName = kMainName; }

  int GetDressScore() const override;
  /// A dress or separates, and shoes, hair, body and face, each drawn from the whole catalogue.
  void RandomCharacterDress(bool showEffect);

  void OnDisable() override;

 private:
  void OnRegister() override;
  void PutOnGroup(const std::string& name, GameDressGroup group);
  /// The saved items that the catalogue still has, and the default ones that they leave room for.
  std::vector<Item> RecordedOutfit() const;
  Routine CloseChange();

  DressController* Owner() const override;
  void RequestAssets(const Item& item) override;
  std::vector<std::string> DefaultOutfit() const override;
  std::optional<AssetCategoryType> NecessaryFor(AssetCategoryType category) const override;
  Color ColorOf(const NuvoAssetData& item) const override;
  bool IsRecorded(AssetCategoryType category) const override { return category != AssetCategoryType::Nail_Hand; }
  std::vector<std::string> OutfitToSave() const override;
  void StoreOutfit(const std::vector<std::string>& ids) override;
  void OnChanged() override;

  Inject<GamePlayerDressController> dressController{this};
  Inject<InitCharacterSignal> initCharacterSignal{this};
  Inject<RequestAddClothGroupSignal> requestClothSignal{this};
  Inject<RequestClothAssetBundleSignal> requestAssetBundleSignal{this};
  Inject<RequestPlayAnimSignal> requestAnimSignal{this};
};

}  // namespace nuvo
