#pragma once

namespace nuvo {

/// What the models and the clock ask of the synchronisation with the game server.
class ISyncService {
 public:
  virtual ~ISyncService() = default;

  virtual int GetMaxProgress() = 0;
  virtual void ReportMaxProgress(int maxProgress) = 0;
  /// Uploads now, in on-demand mode.
  virtual void SyncData() = 0;
  /// Asks for the server's time, which arrives through ServerTime::Set.
  virtual void GetServerTime() = 0;
};

}  // namespace nuvo
