/*
 * Holds the player's balances as a list of elements, changes them and tells listeners. A change
 * sends its increasing or decreasing signal first, then alters the list, sends the update signal
 * and saves. The overloads that take a name and a number build an element and pass it on, and the
 * list overloads apply their amounts one by one.
 */
#include "data/economy/CurrencyStateModel.h"

#include <map>

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(CurrencyStateData);

std::string CurrencyStateData::ToLogString() const {
  return "CurrencyStateData: Currencies:" + ArrayString(currencies);
}

std::optional<GameElementData> CurrencyStateModel::GetCurrency(const ValueName& currency) const {
  const int index = GetIndex(currency.text);
  if (index < 0) return {};
  return data_.currencies[index];
}

int CurrencyStateModel::GetCurrencyAmount(const ValueName& currency) const {
  return GetCurrency(currency).value_or(GameElementData{}).value;
}

bool CurrencyStateModel::IncreaseCurrency(const GameElementData& amount) {
  currencyIncreasingSignal->Dispatch(amount);
  GameElementListExtensions::Increase(data_.currencies, amount);
  updateCurrencySignal->Dispatch(data_);
  return Save();
}

bool CurrencyStateModel::IncreaseCurrency(const ValueName& currency, int value) {
  return IncreaseCurrency(GameElementData::CreateCurrency(currency, value));
}

bool CurrencyStateModel::IncreaseCurrency(const GameElements& amounts) {
  for (const GameElementData& amount : amounts) IncreaseCurrency(amount);
  return Save();
}

bool CurrencyStateModel::SufficientCurrency(const GameElementData& amount) const {
  return SufficientCurrency(GameElements{amount});
}

bool CurrencyStateModel::SufficientCurrency(const ValueName& currency, int value) const {
  return SufficientCurrency(GameElementData::CreateCurrency(currency, value));
}

// Adds up the amounts per key, so that two costs in one currency are judged together: with a
// balance of 10, costs of 6 and 6 pass at 6 and fail at 12. The 64-bit sums cannot wrap where an
// int would. An empty list is sufficient.
bool CurrencyStateModel::SufficientCurrency(const GameElements& amounts) const {
  std::map<std::string, int64_t> sums;
  for (const GameElementData& amount : amounts) {
    const auto balance = GetCurrency(amount.key);
    if (!balance) insufficientCurrencySignal->Dispatch(data_);
    if (!balance || amount.value < 0 || balance->value < (sums[amount.key] += amount.value)) return false;
  }
  return true;
}

bool CurrencyStateModel::DecreaseCurrency(const GameElementData& amount) {
  // This also proves that the entry exists; without it GetIndex could give -1, and at() would
  // throw.
  if (SufficientCurrency(amount)) {
    currencyDecreasingSignal->Dispatch(amount);
    data_.currencies.at(GetIndex(amount)) -= amount;
    updateCurrencySignal->Dispatch(data_);
  }
  return Save();
}

bool CurrencyStateModel::DecreaseCurrency(const ValueName& currency, int value) {
  return DecreaseCurrency(GameElementData::CreateCurrency(currency, value));
}

// Each amount is tested against what the ones before it left: from 10, costs of 6 and 6 take the
// first, skip the second and leave 4.
bool CurrencyStateModel::DecreaseCurrency(const GameElements& amounts) {
  for (const GameElementData& amount : amounts) DecreaseCurrency(amount);
  return Save();
}

// Sends no signal for a currency without an entry, unlike SufficientCurrency.
bool CurrencyStateModel::VerifyRestriction(const GameElementData& restriction) const {
  return GetCurrencyAmount(restriction.key) >= restriction.value;
}

}  // namespace nuvo
