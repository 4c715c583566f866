#pragma once

#include <string_view>

#include "engine/core/Describe.h"
#include "engine/flow/Promise.h"

namespace nuvo {

enum class CurrencyType { AutoDetect, VirtualCurrency };
NUVO_ENUM(CurrencyType, AutoDetect, VirtualCurrency);

enum class BuyItemResultCode { Success, RestrictionsNotMet, InsufficientCurrency, Error = 4 };
NUVO_ENUM(BuyItemResultCode, Success, RestrictionsNotMet, InsufficientCurrency, Error);

struct BuyItemResult {
  BuyItemResultCode resultCode = BuyItemResultCode::Error;
};

/// Sells catalogue items for the game's own currencies. A purchase is saved whole or changes nothing, and its promise
/// is resolved when it is returned.
class IStoreManager {
 public:
  virtual ~IStoreManager() = default;

  virtual Promise<BuyItemResult> BuyItem(std::string_view itemId, CurrencyType currencyType) = 0;
  /// A pack, or the next step of an upgrade chain.
  virtual Promise<BuyItemResult> BuyItemGroup(std::string_view itemGroupId) = 0;
  /// Whether the player could pay for some item that is not owned yet.
  virtual bool AnyItemAvailableToBuy(CurrencyType currencyType) = 0;
};

}  // namespace nuvo
