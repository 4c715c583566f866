#pragma once

#include <any>
#include <functional>

#include "engine/core/Describe.h"
#include "kernel/facade/IModalityManager.h"
#include "kernel/log/CoreLogger.h"

namespace nuvo {

enum class PopupEndResult { Unknown, Fail, ContentConsumed, Close, NoContent };
NUVO_ENUM(PopupEndResult, Unknown, Fail, ContentConsumed, Close, NoContent)

struct PopupResult {
  PopupResult(PopupEndResult result, std::any payload = {}) : result(result), payload(std::move(payload)) {}

  PopupEndResult result;
  std::any payload;
};

using PopupResultHandler = std::function<void(const ModalPtr&, const PopupResult&)>;
using PopupHandleReceiver = std::function<void(const ModalPtr&)>;

/// The application's default handlers, for a caller that has none of its own.
inline void LogPopupResult(const ModalPtr&, const PopupResult& ending) {
  CoreLogger::LogDebug(LoggerModules::GameApplication, "received popup result handler: {}", EnumName(ending.result));
}
inline void LogPopupHandle(const ModalPtr& handle) {
  CoreLogger::LogDebug(LoggerModules::GameApplication, "received popup handle: {}", handle ? handle->Name() : "null");
}

}  // namespace nuvo
