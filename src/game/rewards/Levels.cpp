#include "game/rewards/Levels.h"

#include <algorithm>
#include <array>

namespace nuvo {

namespace {

/// Level n ends at entry n.
constexpr std::array kLevelEnds{0,     380,   2400,  5150,  7000,  8850,  10700, 12550,
                                14400, 16350, 20250, 24150, 28050, 31950, 38100, 48350};
/// The top level begins above this, some way after the one before it ends.
constexpr int kTopLevelFans = 49350, kTopLevel = 16;

}  // namespace

bool CheckIsUpdate(GameStanding& standing) {
  if (standing.levelValue == kTopLevel || standing.fansValue < standing.currentLevelPoint) return false;

  standing.lastLevel = standing.levelValue;
  const auto end = std::ranges::upper_bound(kLevelEnds, standing.fansValue);
  const bool isTop = end == kLevelEnds.end();
  if (isTop && standing.fansValue <= kTopLevelFans) return false;

  standing.lastLevelPoint = standing.currentLevelPoint;
  standing.currentLevelPoint = isTop ? kTopLevelFans : *end;
  standing.levelValue = isTop ? kTopLevel : int(end - kLevelEnds.begin());
  return true;
}

}  // namespace nuvo
