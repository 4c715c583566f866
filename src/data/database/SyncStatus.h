#pragma once

#include <map>
#include <string>
#include <vector>

namespace nuvo {

/// The upload state of a row, stored as its number.
enum class SyncStatus {
  Updated,     ///< Equals what the server holds.
  Outdated,    ///< Changed here; to be uploaded.
  InProgress,  ///< Collected for an upload that has not been confirmed.
  NoChange
};

/// What one upload carries, as JSON texts.
struct SyncUpdates {
  /// By state id.
  std::map<std::string, std::string> playerData;
  /// By list table; a table without outdated rows has no entry.
  std::map<std::string, std::vector<std::string>> listStateData;
};

}  // namespace nuvo
