#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/elements/ValueName.h"
#include "engine/core/Describe.h"

namespace nuvo {

/// Which store a key belongs to: the currencies, the inventory or the progress.
enum class GameElementType { Currency, Item, State };
NUVO_ENUM(GameElementType, Currency, Item, State);

/// So much of one thing: a price, a reward, a restriction, a balance.
struct GameElementData {
  GameElementType type = GameElementType::Currency;
  std::string key;
  int value = 0;

  static GameElementData CreateCurrency(const ValueName& currency, int value);
  static GameElementData CreateItem(std::string key, int value);
  static GameElementData CreateState(std::string key, int value);

  std::string ToString() const;

  /// Whether both count the same thing. The values are not compared.
  bool operator==(const GameElementData& other) const { return type == other.type && key == other.key; }
  /// Another type, a negative value or taking too much is logged as an error and changes nothing. Keys are not
  /// compared.
  GameElementData& operator+=(const GameElementData& amount);
  GameElementData& operator-=(const GameElementData& amount);
};
NUVO_RECORD(GameElementData, type, key, value);

using GameElements = std::vector<GameElementData>;

/// A sum that stops at the limits of an int.
int SaturatedSum(int a, int b);

namespace GameElementListExtensions {

/// Adds to, or replaces, the value of the first entry of the same key and type; appends the amount if there is none.
void Increase(GameElements& list, const GameElementData& amount);
void Set(GameElements& list, const GameElementData& amount);
/// The first entry with that key, whatever its type; -1 when there is none.
int GetIndex(const GameElements& list, std::string_view key);
int GetIndex(const GameElements& list, const GameElementData& amount);

}  // namespace GameElementListExtensions

}  // namespace nuvo
