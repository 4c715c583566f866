/*
 * Dresses a doll on the girl's skeleton from the saved record, the default outfit or a random
 * draw, and turns what she wears back into ids to save. Garments are asked for by signal. After a
 * change OnChanged starts a routine that closes it later, while the animation request and the save
 * go out without waiting for it.
 */
#include "characters/dressing/GameCharacterController.h"

#include <algorithm>

#include "characters/assets/ItemAssetSignals.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "characters/dressing/ItemColors.h"
#include "data/items/ItemConfigModel.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/record/GameRecordStateModel.h"
#include "game/registry/GameData.h"

namespace nuvo {
namespace {

using enum AssetCategoryType;

constexpr int kPointsPerGarment = 80;
constexpr int kFingers = 5;

/// Of a visit to the nail salon only a ring is kept.
bool IsManicure(AssetCategoryType category) {
  // Relies on the order of the enum: a category added between these two bounds counts as manicure
  // and is left out of the saved outfit.
  return category >= Nail_Nail_1 && category <= Nail_Accessories && category != Nail_Ring;
}

}  // namespace

void GameCharacterController::OnRegister() {
  initCharacterSignal->Listen(this, &GameCharacterController::InitCharacter);
  requestClothSignal->Listen(this, &GameCharacterController::PutOnGroup);
}

void GameCharacterController::PutOnGroup(const std::string& name, GameDressGroup group) {
  // Goes by name, so a request for the main girl leaves other dolls as they are.
  if (group != GameDressGroup::Basic || name != selfCharacterName) return;
  for (const Item& item : RecordedOutfit()) RequestNewClothByDesign(item, false);
}

std::vector<CharacterController::Item> GameCharacterController::RecordedOutfit() const {
  const NuvoCharacterRecordData record = recordStateModel->GetCharacterRecordData();
  // Type None stands for a record without a character; the default outfit is then used whole.
  if (record.GetRecordCharacterType() == GameCharacterTypes::None) return DefaultItems();

  std::vector<Item> outfit;
  for (const std::string& id : record.GetRecordClothesList()) {
    // An id that the catalogue has lost is logged and skipped; one for which NewItem returns
    // nothing is skipped silently.
    if (!itemConfigModel->GetItem(id))
      Log::Warning("The saved item {} is no longer in the catalogue", id);
    else if (Item item = NewItem(id))
      outfit.push_back(std::move(item));
  }
  const auto has = [&](AssetCategoryType category) {
    return std::ranges::count(outfit, category, &NuvoAssetData::targetCategoryType) > 0;
  };
  // A default item joins only if its category is free and nothing in the outfit conflicts with it.
  // With a saved dress, a default top stays out if ConflictsOf lists Dressup_Dress for tops. The
  // test sees the items added by this loop too, so of two defaults in one category the first wins.
  for (const Item& item : DefaultItems())
    if (!has(item->targetCategoryType) && std::ranges::none_of(ConflictsOf(item->targetCategoryType), has))
      outfit.push_back(item);
  return outfit;
}

void GameCharacterController::RandomCharacterDress(bool showEffect) {
  std::vector categories =
      Random::Range(0, 2) == 1 ? std::vector{Dressup_Top, Dressup_Bottom} : std::vector{Dressup_Dress};
  categories.insert(categories.end(), {Dressup_Shoes, HairSalon_Hair, Basic_Body, Basic_Head, Makeup_Eyebrow,
                                       Makeup_Eyecolor, Makeup_Eyelash});
  // Pick needs something to choose from, so a category without items is passed over and she keeps
  // what she has there.
  for (const AssetCategoryType category : categories)
    if (const auto items = itemConfigModel->GetItemsByCategory(category); !items.empty())
      RequestNewClothByDesign(Random::Pick(items).id, showEffect);
}

int GameCharacterController::GetDressScore() const {
  return ScoreOutfit(kPointsPerGarment, {Dressup_Dress, Dressup_Top, Dressup_Shoes, Dressup_Bottom});
}

void GameCharacterController::OnChanged() {
  // EndChange comes only after the routine's two frames, so the save below runs before the change
  // is closed.
  Run(CloseChange());
  requestAnimSignal->Dispatch(selfCharacterName, 0);
  dressController->SaveMainCharacterClothRecord();
}

Routine GameCharacterController::CloseChange() {
  co_await EndOfFrame();
  co_await EndOfFrame();
  EndChange();
}

void GameCharacterController::OnDisable() {
  // Hiding her node stops the routine that would have ended the change.
  if (IsChanging()) EndChange();
}

DressController* GameCharacterController::Owner() const { return dressController; }

void GameCharacterController::RequestAssets(const Item& item) { requestAssetBundleSignal->Dispatch(item); }

std::vector<std::string> GameCharacterController::DefaultOutfit() const {
  return gameData->GameDesignDressInfos(gameData->mCurRole);
}

std::optional<AssetCategoryType> GameCharacterController::NecessaryFor(AssetCategoryType category) const {
  if (category == Dressup_Top) return Dressup_Bottom;
  if (category == Dressup_Bottom) return Dressup_Top;
  return {};
}

Color GameCharacterController::ColorOf(const NuvoAssetData& item) const {
  // The recorded hair colour belongs to the main girl alone; hair on other dolls, and her other
  // items, take the colour of the base class.
  if (item.targetCategoryType != HairSalon_Hair || Name() != kMainName) return CharacterController::ColorOf(item);
  // Text that does not parse as a colour gives clear.
  return ParseHairColor(*recordStateModel->GirlHairColor).value_or(Color::Clear());
}

std::vector<std::string> GameCharacterController::OutfitToSave() const {
  std::vector<std::string> ids;
  for (const auto& [category, item] : GetDressupStatusDic())
    if (!IsManicure(category)) ids.push_back(item->targetAssetId);
  // Adds nail_nail_item_001 to nail_nail_item_005 to each save, one per finger, in place of the
  // manicure that the loop above left out.
  for (int finger = 1; finger <= kFingers; ++finger) ids.push_back(fmt::format("nail_nail_item_{:03}", finger));
  return ids;
}

void GameCharacterController::StoreOutfit(const std::vector<std::string>& ids) {
  recordStateModel->SetCharacterRecord(gameData->mCurRole, ids);
}

}  // namespace nuvo
