/*
 * Works out how long a reward program waits before an item, by cycling through its delays and
 * scaling the entry to seconds.
 */
#include "data/rewards/RewardConfigModel.h"

#include "data/database/StoredRecord.h"
#include "util/CollectionExtensions.h"

namespace nuvo {

using ICollectionExtensions::ArrayString;

NUVO_STORED_RECORD(RewardConfigData);

std::string RewardConfigData::ToLogString() const {
  return fmt::format(
      "[RewardConfigData: id={}, rewardType={}, delayType={}, delays={}, socialFactor={}, rvFactor={}, "
      "doubleFactor={}, "
      "permanentSocialFactor={}, restrictions={}]",
      id, EnumName(rewardType), EnumName(delayType), ArrayString(delays), socialFactor, rvFactor, LogText(doubleFactor),
      LogText(permanentSocialFactor), ArrayString(restrictions));
}

int RewardConfigData::DelayBefore(int itemIndex) const {
  // With delays {4, 8}, index 3 gives 3 % 2 = 1 and so 8. A negative index counts as 0; cast to
  // size_t, it would turn huge.
  return delays.empty() ? 0 : delays[size_t(std::max(itemIndex, 0)) % delays.size()];
}

double RewardConfigData::SecondsBefore(int itemIndex) const {
  const double unit = delayType == DelayType::Days      ? 86400
                      : delayType == DelayType::Hours   ? 3600
                      : delayType == DelayType::Minutes ? 60
                                                        : 0;
  // The unit is a double, so long waits in days don't overflow an int.
  return unit * DelayBefore(itemIndex);
}

}  // namespace nuvo
