/*
 * Saves the time of the last energy charge as text, with kMinDateTime as the earliest time it
 * stores.
 */
#include "data/economy/EnergyStateModel.h"

#include <algorithm>

#include "data/database/StoredRecord.h"

namespace nuvo {

NUVO_STORED_RECORD(EnergyStateData);

bool EnergyStateModel::SetLastChargeTime(DateTime time) {
  data_.lastChargeTime = FormatDateTime(std::max(time, kMinDateTime));
  return Save();
}

}  // namespace nuvo
