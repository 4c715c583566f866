/*
 * Builds typed amounts and does the arithmetic on them, both singly and in lists. The operators
 * refuse a mismatched type or a negative amount by logging and leaving the element unchanged.
 * Additions stop at the limits of int. The list helpers search linearly and keep entries in the
 * order they were added.
 */
#include "data/elements/GameElementData.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"

namespace nuvo {
namespace {

// Logs the reason itself, so the operators can simply leave the element as it is.
bool CanModify(const GameElementData& element, const GameElementData& amount) {
  if (element.type != amount.type) {
    Log::Error("Tried to modify GameElementData of different types.");
    return false;
  }
  if (amount.value < 0) Log::Error("Value cannot be negative");
  return amount.value >= 0;
}

}  // namespace

GameElementData GameElementData::CreateCurrency(const ValueName& currency, int value) {
  return {GameElementType::Currency, currency.text, value};
}

GameElementData GameElementData::CreateItem(std::string key, int value) {
  return {GameElementType::Item, std::move(key), value};
}

GameElementData GameElementData::CreateState(std::string key, int value) {
  return {GameElementType::State, std::move(key), value};
}

std::string GameElementData::ToString() const {
  return fmt::format("[GameElementData: Type={}, Key={}, Value = {}]", EnumName(type), key, value);
}

GameElementData& GameElementData::operator+=(const GameElementData& amount) {
  if (CanModify(*this, amount)) value = SaturatedSum(value, amount.value);
  return *this;
}

GameElementData& GameElementData::operator-=(const GameElementData& amount) {
  if (!CanModify(*this, amount)) return *this;
  // A shortfall takes nothing at all: 3 minus 5 stays 3. Callers get no sign of it except the log.
  if (value < amount.value) {
    Log::Error("Not enough {} of type {}", key, EnumName(type));
  } else {
    value -= amount.value;
  }
  return *this;
}

// Adds in 64 bits and then clamps, so INT_MAX plus 1 stays INT_MAX and does not overflow.
int SaturatedSum(int a, int b) { return int(std::clamp<int64_t>(int64_t(a) + b, INT_MIN, INT_MAX)); }

namespace GameElementListExtensions {

// The first gain of an element becomes its entry; later ones add to that entry, which keeps its
// place in the list.
void Increase(GameElements& list, const GameElementData& amount) {
  const auto entry = std::ranges::find(list, amount);
  if (entry == list.end()) {
    Log::Info("<color=yellow>GameElementListExtensions - first</color> {}", amount.value);
    list.push_back(amount);
  } else {
    Log::Info("<color=yellow>GameElementListExtensions</color> {}", amount.value);
    entry->value = SaturatedSum(entry->value, amount.value);
  }
}

// Replaces the value where Increase would add: with 5 held, an amount of 3 leaves 3, not 8.
void Set(GameElements& list, const GameElementData& amount) {
  const auto entry = std::ranges::find(list, amount);
  (entry == list.end() ? list.emplace_back(amount) : *entry).value = amount.value;
}

// Compares the key alone and ignores the type, so the first entry with that key is found whatever
// its type.
int GetIndex(const GameElements& list, std::string_view key) {
  const auto entry = std::ranges::find(list, key, &GameElementData::key);
  return entry == list.end() ? -1 : int(entry - list.begin());
}

int GetIndex(const GameElements& list, const GameElementData& amount) { return GetIndex(list, amount.key); }

}  // namespace GameElementListExtensions

}  // namespace nuvo
