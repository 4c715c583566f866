/*
 * Reads a server answer into lists of stamps and rows, and writes those lists to the game
 * database. The reading functions fill a ServerUpdate without access to the database; Store is the
 * step that changes it. Store first drops rows that the game cannot use, then writes the rest in
 * one transaction and also drops what the database turns down. The lists thus shrink on the way,
 * and Names, called after Store, gives the tables or states that were accepted. UploadBody works
 * in the other direction and builds the JSON to send from the marked rows.
 */
#include "online/sync/ServerUpdate.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <set>

#include "data/database/IGameDB.h"
#include "data/database/Records.h"
#include "online/connection/Answers.h"
#include "online/sync/Blobs.h"
#include "online/sync/SyncLog.h"

namespace nuvo {
namespace {

using Entries = ServerUpdate::Entries;

/// An empty object when the member is absent.
const Json& ObjectMember(const Json& answer, std::string_view name) {
  // Static because the function returns a reference, which has to outlive the call even when the
  // member is absent.
  static const Json kEmpty = Json::object();
  const Json* member = FindMember(answer, name);
  if (member && !member->is_object()) ThrowExpected("an object", *member);
  return member ? *member : kEmpty;
}

std::optional<std::string> TextMember(const Json& answer, std::string_view name) {
  const Json* member = FindMember(answer, name);
  return member ? std::optional(TextOf(*member)) : std::nullopt;
}

// An absent key adds no entry, so Store leaves the stamp that was saved earlier as it is.
void ReadSyncInfo(const Json& answer, std::initializer_list<const char*> keys, Entries& entries) {
  for (const char* key : keys)
    if (auto text = TextMember(answer, key)) entries.push_back({.name = key, .text = std::move(*text)});
}

// The id is taken from the record as it arrived, before PostReceive, so it has to stand in the
// outer record even when the rest is a blob.
void ReadRecords(const std::string& table, const Json& records, bool mayBeBlobs, Entries& entries) {
  if (!records.is_array()) ThrowExpected("a list", records);
  for (const Json& record : records)
    entries.push_back(
        {table, TextOf(RequireMember(record, "id")), JsonText(mayBeBlobs ? PostReceive(record) : record)});
}

// A table given as null is passed over; any other value that is not a list makes ReadRecords
// throw.
void ReadTables(const Json& tables, bool mayBeBlobs, Entries& entries) {
  for (const auto& [table, records] : tables.items())
    if (!records.is_null()) ReadRecords(table, records, mayBeBlobs, entries);
}

/// By table and id.
using LocalRows = std::map<std::pair<std::string, std::string>, std::string>;

/// The local rows of the catalogues that `rows` would replace, each table read once.
LocalRows LocalRowsOf(IGameDB& gameDB, const Entries& rows) {
  LocalRows local;
  const std::vector<std::string> tables = gameDB.GetAllConfigTableNames();
  std::set<std::string> read;
  for (const ServerUpdate::Entry& row : rows) {
    // The insert fails for a table that was read before, so ten rows of one catalogue cost one
    // ReadConfig. Names that are not catalogues here are skipped, as there is nothing to read for
    // them.
    if (std::ranges::find(tables, row.name) == tables.end() || !read.insert(row.name).second) continue;
    gameDB.ReadConfig(row.name, row.name, [&](std::string_view text) {
      // A local text that is not an object with a text id stays out of the map, and the row that
      // would replace it is then judged as if there were none.
      const std::optional<Json> record = TryParseJson(text);
      const Json* id = record && record->is_object() ? FindMember(*record, "id") : nullptr;
      if (id && id->is_string()) local.emplace(std::pair(row.name, id->get<std::string>()), text);
    });
  }
  return local;
}

/// Such a row would take the place of one that works, or come where there is none. `local` has the rows that the
/// update would replace; without it, each row has a local one, as every state has.
void DropUnusable(std::string_view kind, Entries& rows, const LocalRows* local) {
  std::erase_if(rows, [&](const ServerUpdate::Entry& row) {
    // Without `local` this iterator points nowhere. It must not be compared or read then, which is
    // why both uses below test `local` first.
    const auto replaced = local ? local->find({row.name, row.id}) : LocalRows::const_iterator();
    const bool hasLocal = !local || replaced != local->end();
    // An empty answer means that the row can be used. The local text is passed along when it is
    // known; for new rows and for states it is empty.
    const std::string why = UnusableRow(row.name, row.text, local && hasLocal ? replaced->second : "");
    if (!why.empty())
      Log::Warning("{}: The server's {} {}{}{} cannot be used, so {}: {}", kSyncTag, kind, row.name,
                   row.id.empty() ? "" : " ", row.id, hasLocal ? "the local one stays" : "it is left out",
                   AnswerForLog(why, kShortLogLength));
    return !why.empty();
  });
}

}  // namespace

ServerUpdate ServerUpdate::CataloguesOf(const Json& answer) {
  ServerUpdate update;
  ReadTables(ObjectMember(answer, "gameData"), true, update.configs);
  return update;
}

ServerUpdate ServerUpdate::OfDownload(const Json& answer, int storedMaxProgress) {
  ServerUpdate update = CataloguesOf(answer);
  ReadSyncInfo(answer, {"lastStateUpdate", "lastConfigUpdate", "lastSharedStateUpdate", "createdDate"},
               update.syncInfo);
  update.serverTime = TextMember(answer, "lastConfigUpdate");
  // Only a greater value is taken, so progress made locally is not set back: with 12 stored, 15
  // adds an entry, while 12 and 10 add none.
  if (const Json* member = FindMember(answer, "maxProgress")) {
    const int maxProgress = FromJson<int>(*member);
    LogSync("ModelSync - got MaxProgress:{}", maxProgress);
    if (maxProgress > storedMaxProgress)
      update.syncInfo.push_back({.name = "maxProgress", .text = std::to_string(maxProgress)});
    else
      LogSync("ModelSync - got a lower remote maxProgress, ignoring it");
  }
  ReadTables(ObjectMember(answer, "sharedData"), false, update.listRows);
  ReadTables(ObjectMember(answer, "listStateData"), false, update.listRows);
  // A state that is null, or empty once PostReceive has run, adds no entry, so the local state
  // survives an answer that holds nothing for it.
  for (const auto& [id, received] : ObjectMember(answer, "playerData").items()) {
    if (received.is_null()) continue;
    if (const Json record = PostReceive(received); !record.empty())
      update.states.push_back({.name = id, .text = JsonText(record)});
  }
  if (const Json* member = FindMember(answer, "runFullSync")) update.runFullSync = FromJson<bool>(*member);
  return update;
}

ServerUpdate ServerUpdate::OfTimeAnswer(const Json& answer) { return {.serverTime = TextMember(answer, "serverTime")}; }

// Unlike in a download, maxProgress is taken here as it comes, without a comparison with the
// stored value.
ServerUpdate ServerUpdate::OfUploadAnswer(const Json& answer) {
  ServerUpdate update = OfTimeAnswer(answer);
  ReadSyncInfo(answer, {"lastStateUpdate", "lastSharedStateUpdate", "createdDate", "maxProgress"}, update.syncInfo);
  ReadTables(ObjectMember(answer, "listStateData"), false, update.listRows);
  return update;
}

ServerUpdate ServerUpdate::OfListRows(const std::string& table, const Json& records) {
  ServerUpdate update;
  ReadRecords(table, records, false, update.listRows);
  return update;
}

bool ServerUpdate::Store(IGameDB& gameDB) {
  const auto logSaving = [](std::string_view kind, const Entry& row) {
    LogSync("Saving {}: table={} id={} data={}", kind, row.name, row.id, AnswerForLog(row.text, kShortLogLength));
  };
  // The local catalogues are read before the transaction, while they still hold the old rows. The
  // empty noneKnown makes each list row count as new, and the null pointer makes each state count
  // as having a local row; this decides the wording of the warning.
  const LocalRows localConfigs = LocalRowsOf(gameDB, configs), noneKnown;
  DropUnusable("config", configs, &localConfigs);
  DropUnusable("list row", listRows, &noneKnown);
  DropUnusable("state", states, nullptr);
  // A write that really fails undoes the transaction by itself.
  return gameDB.Transact([&] {
    for (const Entry& info : syncInfo) {
      LogSync("Got {}:{}", info.name, info.text);
      gameDB.SaveSyncInfo(info.name, info.text);
    }
    // The predicate does the writing and runs once for each entry. A false from the database
    // removes that entry from the list and lets the others go on, as the function given to
    // Transact still returns true.
    std::erase_if(configs, [&](const Entry& row) {
      logSaving("config", row);
      return !gameDB.SaveConfig(row.name, row.id, row.text);
    });
    std::erase_if(listRows, [&](const Entry& row) {
      logSaving("sharedItem", row);
      return !gameDB.SaveSharedState(row.name, row.id, row.text);
    });
    std::erase_if(states, [&](const Entry& row) { return !gameDB.SyncState(row.name, row.text); });
    return true;
  });
}

// One name for each entry, in their order, so a table with three rows appears three times.
std::vector<std::string> ServerUpdate::Names(const Entries& entries) {
  std::vector<std::string> names;
  for (const Entry& entry : entries) names.push_back(entry.name);
  return names;
}

std::string UploadBody(const SyncUpdates& updates) {
  const auto parse = [](const std::string& name, const std::string& text) {
    auto record = TryParseJson(text);
    if (!record) Log::Warning("{}: A row of {} is not JSON, and is not uploaded", kSyncTag, name);
    return record;
  };
  // playerData is sent even when it is empty, whereas listStateData and the array of a table come
  // into being with the first row that parses.
  Json body = {{"playerData", Json::object()}};
  for (const auto& [id, text] : updates.playerData)
    if (auto record = parse(id, text)) body["playerData"][id] = std::move(*record);
  for (const auto& [table, texts] : updates.listStateData)
    for (const std::string& text : texts)
      if (auto record = parse(table, text)) body["listStateData"][table].push_back(std::move(*record));
  return JsonText(body);
}

}  // namespace nuvo
