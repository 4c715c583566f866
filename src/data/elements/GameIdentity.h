/*
 * Declares two plain records, one holding a title and the other a leaderboard id.
 */
#pragma once

#include <string>

#include "engine/core/Describe.h"

namespace nuvo {

struct GameIdentity {
  std::string title;
};
NUVO_RECORD(GameIdentity, title);

struct GameProperties {
  std::string leaderboardId;
};
NUVO_RECORD(GameProperties, leaderboardId);

}  // namespace nuvo
