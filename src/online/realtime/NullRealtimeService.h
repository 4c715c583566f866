#pragma once

#include "kernel/services/ComponentService.h"
#include "online/realtime/IRealtimeMultiplayerService.h"

namespace nuvo {

/// Plays alone: there is never a match, and this player is always its master.
class NullRealtimeService : public ComponentService, public IRealtimeMultiplayerService {
 public:
  void Init() override {}
  void ShowMatchmakerWithMinMaxPlayers(int, int) override {}
  void StartQuickMatch(int, int) override {}
  void DisconnectFromMatch() override {}
  std::string SendRawMessageToAllPeers(std::string_view, bool) override { return ""; }
  bool IsMaster() const override { return true; }
};

}  // namespace nuvo
