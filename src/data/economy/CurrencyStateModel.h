#pragma once

#include <optional>
#include <string_view>

#include "data/economy/CurrenciesType.h"
#include "data/elements/GameElementData.h"
#include "data/models/StateModel.h"

namespace nuvo {

struct CurrencyStateData {
  /// In the order first gained.
  GameElements currencies;

  static const char* GetStateName() { return "currencyState"; }
  std::string ToLogString() const;
};
NUVO_RECORD(CurrencyStateData, currencies);

/// Before an amount is added or taken.
struct CurrencyIncreasingSignal : Signal<GameElementData> {};
struct CurrencyDecreasingSignal : Signal<GameElementData> {};
/// After a balance changed.
struct UpdateCurrencySignal : Signal<CurrencyStateData> {};
/// A test of sufficiency met a currency that has no entry.
struct InsufficientCurrencySignal : Signal<CurrencyStateData> {};

/// The player's balances. Every change is saved, and answers whether it was.
class CurrencyStateModel : public StateModel<CurrencyStateData> {
 public:
  /// -1 without an entry.
  int GetIndex(std::string_view key) const { return GameElementListExtensions::GetIndex(data_.currencies, key); }
  int GetIndex(const GameElementData& amount) const { return GetIndex(amount.key); }
  std::optional<GameElementData> GetCurrency(const ValueName& currency) const;
  int GetCurrencyAmount(const ValueName& currency) const;

  bool IncreaseCurrency(const GameElementData& amount);
  bool IncreaseCurrency(const ValueName& currency, int value);
  bool IncreaseCurrency(const GameElements& amounts);

  /// False for a currency without an entry, even for 0, and for a negative amount.
  bool SufficientCurrency(const GameElementData& amount) const;
  bool SufficientCurrency(const ValueName& currency, int value) const;
  /// Whether all can be paid together.
  bool SufficientCurrency(const GameElements& amounts) const;

  /// An amount that is not covered is skipped, and the answer does not tell: ask SufficientCurrency first.
  bool DecreaseCurrency(const GameElementData& amount);
  bool DecreaseCurrency(const ValueName& currency, int value);
  bool DecreaseCurrency(const GameElements& amounts);

  bool VerifyRestriction(const GameElementData& restriction) const;

 private:
  void PerformAfterUndo() override { updateCurrencySignal->Dispatch(data_); }

  Inject<CurrencyDecreasingSignal> currencyDecreasingSignal{this};
  Inject<CurrencyIncreasingSignal> currencyIncreasingSignal{this};
  Inject<UpdateCurrencySignal> updateCurrencySignal{this};
  Inject<InsufficientCurrencySignal> insufficientCurrencySignal{this};
};

}  // namespace nuvo
