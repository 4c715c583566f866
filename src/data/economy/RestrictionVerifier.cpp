/*
 * Filters a list of required amounts down to those the player lacks, asking the currency,
 * inventory or progress model according to each amount's type. An empty remainder means success;
 * otherwise it is sent with the signal.
 */
#include "data/economy/RestrictionVerifier.h"

#include "data/economy/CurrencyStateModel.h"
#include "data/items/InventoryStateModel.h"
#include "data/progress/ProgressStateModel.h"

namespace nuvo {

bool RestrictionVerifier::VerifyRestrictions(const GameElements& restrictions) const {
  // A copy, because the met entries are erased from it.
  GameElements unmet = restrictions;
  std::erase_if(unmet, [this](const GameElementData& restriction) { return IsMet(restriction); });
  if (!unmet.empty()) restrictionsNotMetSignal->Dispatch(unmet);
  return unmet.empty();
}

bool RestrictionVerifier::IsMet(const GameElementData& restriction) const {
  switch (restriction.type) {
    case GameElementType::Currency:
      return currencyStateModel->VerifyRestriction(restriction);
    case GameElementType::Item:
      return inventoryStateModel->VerifyRestriction(restriction);
    case GameElementType::State:
      return progressStateModel->VerifyRestriction(restriction);
  }
  // Reached for a type outside the three cases, which counts as met and so blocks nothing.
  return true;
}

}  // namespace nuvo
