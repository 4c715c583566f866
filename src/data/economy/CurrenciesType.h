#pragma once

#include "engine/core/Describe.h"

namespace nuvo {

/// The built-in currencies. A currency's key is its name; any other key is a currency too.
enum class CurrenciesType { energy, hard, soft };
NUVO_ENUM(CurrenciesType, energy, hard, soft);

}  // namespace nuvo
