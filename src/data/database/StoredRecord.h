#pragma once

#include <optional>

#include "data/database/Records.h"
#include "engine/core/Json.h"

namespace nuvo {

/// In the model's source file, inside the namespace: compiles the record's JSON mapping, once for the whole program.
#define NUVO_STORED_RECORD(Type)                         \
  template struct RecordText<Type>;                      \
  [[maybe_unused]] static const bool kRowCheckOf##Type = \
      RegisterRowCheck(RowNameOf<Type>(), &RecordText<Type>::Unusable)

template <class T>
T RecordText<T>::Read(std::string_view text) {
  return text.empty() ? T{} : FromJsonText<T>(text);
}

template <class T>
T RecordText<T>::Salvage(std::string_view text) {
  return text.empty() ? T{} : FromJson<T>(ParseJson(text), {.salvage = true});
}

template <class T>
std::string RecordText<T>::Write(const T& record) {
  return ToJsonText(record);
}

template <class T>
std::string RecordText<T>::ForLog(const T& record) {
  if constexpr (requires { record.ToLogString(); }) {
    return record.ToLogString();
  } else {
    return Write(record);
  }
}

template <class T>
std::string RecordText<T>::Unusable(std::string_view text, std::string_view local) {
  T record;
  try {
    record = Read(text);
  } catch (const JsonError& error) {
    return error.what();
  }
  if constexpr (requires { record.Unusable(&record); }) {
    // A local row that cannot be read has nothing to lose.
    std::optional<T> kept;
    try {
      if (!local.empty()) kept = Read(local);
    } catch (const JsonError&) {
    }
    return record.Unusable(kept ? &*kept : nullptr);
  }
  return {};
}

}  // namespace nuvo
