#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "online/connection/RequestResult.h"

/// Reading and logging what the game server says. None of it is trusted to be well formed.
namespace nuvo {

/// Stands for a token in the log.
inline constexpr std::string_view kTokenMask = "***";

/// The object under "error" in an answer.
struct ServerErrorData {
  static constexpr int kUpdateRequired = 17, kTokenExpired = 401, kInternalError = 500;

  std::string message;
  std::string type;
  int code = 0;
  std::string title;
  std::string when;

  /// A blank record when the answer has none that can be read.
  static ServerErrorData From(std::string_view response);
  std::string ToString() const;
};
NUVO_RECORD(ServerErrorData, message, type, code, title, when);

/// Hands the parsed answer to `read`. Nothing if it is not JSON, is null, or `read` throws JsonError.
template <class Read>
auto TryReadAnswer(std::string_view response, Read read) -> std::optional<std::invoke_result_t<Read, const Json&>> {
  try {
    const Json answer = ParseJson(response);
    if (!answer.is_null()) return read(answer);
  } catch (const JsonError&) {
    // Its words may quote the answer, token and all.
  }
  return std::nullopt;
}

template <class T>
std::optional<T> TryReadAnswer(std::string_view response) {
  return TryReadAnswer(response, [](const Json& answer) { return FromJson<T>(answer); });
}

/// Null when the member is absent or null. Throws JsonError for anything but an object.
const Json* FindMember(const Json& object, std::string_view name);
/// Throws JsonError instead.
const Json& RequireMember(const Json& object, std::string_view name);
/// A text as it is, a number or a boolean as it is written. Throws JsonError for the rest.
std::string TextOf(const Json& value);

inline constexpr int kShortLogLength = 200, kLongLogLength = 4000;

/// The start of an answer, with known secrets and the value of every member named "...token" masked.
std::string AnswerForLog(std::string_view response, int maxLength = kLongLogLength);
/// "<handler> (result=Ok)\nresponse=...", the first line of most answer handlers.
Log::Text AnswerLogLine(std::string_view handler, RequestResult result, std::string_view response,
                        int maxLength = kLongLogLength);

}  // namespace nuvo
