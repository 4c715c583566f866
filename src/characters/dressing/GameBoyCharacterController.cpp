/*
 * Dresses a doll on the boy's skeleton in answer to signals. One signal sets him up; the other
 * names a clothing group, for which he requests each garment on his type's default list. When a
 * change is done it is ended at once, and then the owner is told to save the main doll's clothes.
 */
#include "characters/dressing/GameBoyCharacterController.h"

#include "characters/assets/ItemAssetSignals.h"
#include "characters/dressing/GameBoyPlayerDressController.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

constexpr int kPointsPerGarment = 100;

}  // namespace

void GameBoyCharacterController::OnRegister() {
  initBoyCharacterSignal->Listen(this, &GameBoyCharacterController::InitCharacter);
  requestClothSignal->Listen(this, &GameBoyCharacterController::PutOnGroup);
}

void GameBoyCharacterController::PutOnGroup(const std::string&, GameBoyCharaterTypes boyType, GameDressGroup group) {
  // The name goes unused: a request reaches each listening boy of the given type, so two dolls of
  // one type dress together.
  if (group != GameDressGroup::Basic || boyType != boyTypes) return;
  for (const std::string& id : gameData->GameBoyDesignDressInfos(boyType)) RequestNewClothByDesign(id, false);
}

int GameBoyCharacterController::GetDressScore() const {
  return ScoreOutfit(kPointsPerGarment, {Dressup_Dress, Dressup_Skirts, Dressup_Top, Dressup_Shoes, Dressup_Bottom});
}

void GameBoyCharacterController::OnChanged() {
  EndChange();
  boyDressController->SaveMainCharacterClothRecord();
}

DressController* GameBoyCharacterController::Owner() const { return boyDressController; }

void GameBoyCharacterController::RequestAssets(const Item& item) { requestAssetBundleSignal->Dispatch(item); }

std::vector<std::string> GameBoyCharacterController::DefaultOutfit() const {
  return gameData->GameBoyDesignDressInfos(gameData->mCurBoyRole);
}

std::optional<AssetCategoryType> GameBoyCharacterController::NecessaryFor(AssetCategoryType category) const {
  // Top and bottom name each other, so following the answers from one to the next would never end.
  if (category == BoyDU_Top || category == Dressup_Skirts) return BoyDU_Bottom;
  if (category == BoyDU_Bottom) return BoyDU_Top;
  return {};
}

void GameBoyCharacterController::StoreOutfit(const std::vector<std::string>& ids) {
  // Filed under the current role, not under boyTypes, so mCurBoyRole must be right when the save
  // runs.
  recordStateModel->SetBoyCharacterRecord(gameData->mCurBoyRole, ids);
}

}  // namespace nuvo
