#pragma once

#include "data/elements/GameElementData.h"
#include "engine/flow/Inject.h"
#include "engine/flow/Signal.h"

namespace nuvo {

class CurrencyStateModel;
class InventoryStateModel;
class ProgressStateModel;

/// Carries the unmet restrictions, in their order.
struct RestrictionsNotMetSignal : Signal<GameElements> {};

class RestrictionVerifier : public Injectable {
 public:
  /// Whether the player has at least each amount. If not, the signal says what is lacking.
  bool VerifyRestrictions(const GameElements& restrictions) const;

 private:
  bool IsMet(const GameElementData& restriction) const;

  Inject<CurrencyStateModel> currencyStateModel{this};
  Inject<InventoryStateModel> inventoryStateModel{this};
  Inject<ProgressStateModel> progressStateModel{this};
  Inject<RestrictionsNotMetSignal> restrictionsNotMetSignal{this};
};

}  // namespace nuvo
