#include "data/rewards/RewardConfigModel.h"

#include <fmt/ranges.h>

#include "data/database/StoredRecord.h"
#include "data/elements/ValueText.h"

namespace nuvo {

NUVO_STORED_RECORD(RewardConfigData);

std::string RewardConfigData::ToLogString() const {
  return fmt::format(
      "[RewardConfigData: id={}, rewardType={}, delayType={}, delays={}, socialFactor={}, rvFactor={}, doubleFactor={}, "
      "permanentSocialFactor={}, restrictions={}]",
      id, EnumName(rewardType), EnumName(delayType), delays, socialFactor, rvFactor, BoolText(doubleFactor),
      BoolText(permanentSocialFactor), ArrayString(restrictions));
}

int RewardConfigData::DelayBefore(int itemIndex) const {
  return delays.empty() ? 0 : delays[size_t(std::max(itemIndex, 0)) % delays.size()];
}

double RewardConfigData::SecondsBefore(int itemIndex) const {
  const double unit = delayType == DelayType::Days      ? 86400
                      : delayType == DelayType::Hours   ? 3600
                      : delayType == DelayType::Minutes ? 60
                                                        : 0;
  return unit * DelayBefore(itemIndex);
}

}  // namespace nuvo
