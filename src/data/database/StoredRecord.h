#pragma once

#include "data/database/Records.h"
#include "engine/core/Json.h"

namespace nuvo {

/// In the model's source file, inside the namespace: compiles the record's JSON mapping, once for the whole program.
#define NUVO_STORED_RECORD(Type) template struct RecordText<Type>

template <class T>
T RecordText<T>::Read(std::string_view text) {
  return text.empty() ? T{} : FromJsonText<T>(text);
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

}  // namespace nuvo
