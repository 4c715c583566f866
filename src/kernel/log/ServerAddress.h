/*
 * Pairs a host with a port; ToString joins the two with a colon for log lines.
 */
#pragma once

#include <string>

#include "engine/core/Describe.h"

namespace nuvo {

struct ServerAddress {
  std::string ip;
  int port = 0;

  std::string ToString() const { return ip + ":" + std::to_string(port); }
};
NUVO_RECORD(ServerAddress, ip, port)

}  // namespace nuvo
