#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include "engine/core/Describe.h"

namespace nuvo {

/// A player-state record: one row of the table `state`. Records are plain values, so a copy is a deep copy.
template <class T>
concept IStateData = Record<T> && requires {
  { T::GetStateName() } -> std::convertible_to<std::string>;
};

/// One row of a list table ("level_state"). Its text form, `ToLogString()`, is optional.
template <class T>
concept ISharedData = Record<T> && requires(const T& record) {
  { T::GetTableName() } -> std::convertible_to<std::string>;
  { record.GetId() } -> std::convertible_to<std::string>;
};

/// One row of a configuration table ("item_config"). It has the same operations as a list record.
template <class T>
concept IConfigData = ISharedData<T>;

/// Whether the record travels to the server Base64-encoded: only one that has an `IsBlob()` and says so.
template <IConfigData T>
bool IsBlob(const T& record) {
  if constexpr (requires { record.IsBlob(); }) return record.IsBlob();
  return false;
}

/// A record's JSON text. The mapping is costly to compile, so it is only declared here: one source file per record
/// type includes StoredRecord.h and says NUVO_STORED_RECORD(Type).
template <class T>
struct RecordText {
  /// Empty text gives the default record. Throws JsonError.
  static T Read(std::string_view text);
  /// For a player's saved state, which has nothing to fall back on: a value that cannot be read costs only its field,
  /// which keeps its default with a warning. Throws JsonError for a text that is no JSON object.
  static T Salvage(std::string_view text);
  static std::string Write(const T& record);
  /// The record's `ToLogString()`, or else its JSON.
  static std::string ForLog(const T& record);
  /// Why a row from outside cannot take the place of the local row `local` (empty when there is none): a value that
  /// cannot be read, or what the record's `Unusable(const T* local)` says. Empty when it can.
  static std::string Unusable(std::string_view text, std::string_view local);
};

/// Why the row of a state id or a table cannot take the place of `local`, as RecordText::Unusable says for the table's
/// record. Empty for a usable row, and for a name that has no record type here.
std::string UnusableRow(std::string_view name, std::string_view text, std::string_view local = {});
/// For NUVO_STORED_RECORD: makes `check` the one for the state id or table `name`.
bool RegisterRowCheck(std::string name, std::string (*check)(std::string_view text, std::string_view local));

template <class T>
std::string RowNameOf() {
  if constexpr (IStateData<T>)
    return T::GetStateName();
  else
    return T::GetTableName();
}

}  // namespace nuvo
