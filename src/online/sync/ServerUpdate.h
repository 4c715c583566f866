#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace nuvo {

class IGameDB;
struct SyncUpdates;

/// What one answer of the server changes. It is read to its end before anything is written, so a reader that throws
/// JsonError has touched nothing.
struct ServerUpdate {
  struct Entry {
    /// The table; for a state row its id, and for a stamp its key.
    std::string name;
    /// The record's id within its table.
    std::string id;
    std::string text;
  };
  using Entries = std::vector<Entry>;

  Entries syncInfo, configs, listRows, states;
  std::optional<std::string> serverTime;
  bool runFullSync = false;

  static ServerUpdate OfDownload(const Json& answer, int storedMaxProgress);
  /// A download's catalogue records alone.
  static ServerUpdate CataloguesOf(const Json& answer);
  static ServerUpdate OfUploadAnswer(const Json& answer);
  static ServerUpdate OfTimeAnswer(const Json& answer);
  /// An array of records, each with an "id", for one list table.
  static ServerUpdate OfListRows(const std::string& table, const Json& records);

  /// In one transaction. Entries whose table or state row this version does not have are dropped, and so are those
  /// that the game could not use, with a warning: the local row stays as it was.
  bool Store(IGameDB& gameDB);

  static std::vector<std::string> Names(const Entries& entries);
};

/// The body of an upload. A row that is not JSON is left out.
std::string UploadBody(const SyncUpdates& updates);

}  // namespace nuvo
