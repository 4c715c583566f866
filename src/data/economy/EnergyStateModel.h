/*
 * Keeps the time of the last energy charge in a saved record, as text that starts at kMinDateTime.
 */
#pragma once

#include <string>

#include "data/models/StateModel.h"
#include "engine/core/DateTime.h"

namespace nuvo {

struct EnergyStateData {
  /// On the game's clock.
  std::string lastChargeTime = FormatDateTime(kMinDateTime);

  static const char* GetStateName() { return "energyState"; }
  std::string ToLogString() const { return "lastChargeTime:" + lastChargeTime; }
};
NUVO_RECORD(EnergyStateData, lastChargeTime);

class EnergyStateModel : public StateModel<EnergyStateData> {
 public:
  // EnergySystemService turns this text back into a time with ServerTime::ToLocal before it
  // calculates.
  const std::string& LastChargeTime() const { return data_.lastChargeTime; }
  bool SetLastChargeTime(DateTime time);
};

}  // namespace nuvo
