/*
 * Fits the common doll to the boy by answering the base class's hooks with his own lists, record
 * and signals.
 */
#pragma once

#include "characters/dressing/CharacterController.h"

namespace nuvo {

class GameBoyPlayerDressController;
// An enum class without a stated base has int beneath it, so this declaration is enough to hold
// and pass values; naming an enumerator needs the full definition.
enum class GameBoyCharaterTypes;
enum class GameDressGroup;
struct InitBoyCharacterSignal;
struct RequestAddBoyClothGroupSignal;
struct RequestBoyClothAssetBundleSignal;

/// A doll on the boy's skeleton. He always starts in the default outfit of his type, and changes within one frame.
class GameBoyCharacterController : public CharacterController {
 public:
  static constexpr const char* kMainName = "BoyCharacter";

  // Holds the zero value until the owner sets it. That must happen before the clothing signal is
  // sent, because PutOnGroup drops requests for another type.
  GameBoyCharaterTypes boyTypes{};

  GameBoyCharacterController() { selfCharacterName = kMainName; }

  int GetDressScore() const override;

 private:
  void OnRegister() override;
  void PutOnGroup(const std::string& name, GameBoyCharaterTypes boyType, GameDressGroup group);

  DressController* Owner() const override;
  void RequestAssets(const Item& item) override;
  std::vector<std::string> DefaultOutfit() const override;
  std::optional<AssetCategoryType> NecessaryFor(AssetCategoryType category) const override;
  void StoreOutfit(const std::vector<std::string>& ids) override;
  void OnChanged() override;

  Inject<GameBoyPlayerDressController> boyDressController{this};
  Inject<InitBoyCharacterSignal> initBoyCharacterSignal{this};
  Inject<RequestAddBoyClothGroupSignal> requestClothSignal{this};
  Inject<RequestBoyClothAssetBundleSignal> requestAssetBundleSignal{this};
};

}  // namespace nuvo
