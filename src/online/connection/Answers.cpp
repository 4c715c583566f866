#include "online/connection/Answers.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

/// Works on the text, because an answer that is cut short or garbled may still hold a token.
std::string MaskTokens(std::string_view text) {
  constexpr std::string_view kNameEnd = "token\"";
  const std::string lower = StringExtensions::ToLower(text);
  std::string masked;
  size_t copied = 0;
  for (size_t name; (name = lower.find(kNameEnd, copied)) != lower.npos;) {
    const size_t value = std::min(text.find_first_not_of(": \t\r\n", name + kNameEnd.size()), text.size());
    const bool quoted = text.substr(value).starts_with('"');
    size_t end = value + quoted;
    while (end < text.size() && (quoted ? text[end] != '"' : text[end] != ',' && text[end] != '}'))
      end += text[end] == '\\' ? 2 : 1;
    masked.append(text.substr(copied, value + quoted - copied)).append(kTokenMask);
    copied = std::min(end, text.size());
  }
  return masked.append(text.substr(copied));
}

}  // namespace

ServerErrorData ServerErrorData::From(std::string_view response) {
  const auto read = [](const Json& answer) { return FromJson<ServerErrorData>(RequireMember(answer, "error")); };
  return TryReadAnswer(response, read).value_or(ServerErrorData{});
}

std::string ServerErrorData::ToString() const {
  return fmt::format("ServerErrorData: message={} type={} code={} title={} when={}", message, type, code, title, when);
}

const Json* FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) ThrowExpected("an object", object);
  const auto member = object.find(std::string(name));
  return member == object.end() || member->is_null() ? nullptr : &*member;
}

const Json& RequireMember(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  if (!member) throw JsonError(fmt::format("\"{}\" is missing", name));
  return *member;
}

std::string TextOf(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (!value.is_number() && !value.is_boolean()) ThrowExpected("a text or a number", value);
  return JsonText(value);
}

std::string AnswerForLog(std::string_view response, int maxLength) {
  constexpr size_t kLongestCharacter = 4;
  // Known tokens go first, over the whole answer: one that a cut went through could no longer be found.
  const std::string known = Log::WithoutSecrets(response);
  const std::string_view start = std::string_view(known).substr(0, (maxLength + 1) * kLongestCharacter);
  return Log::Printable(StringExtensions::SSubstring(MaskTokens(start), maxLength));
}

std::string AnswerLogLine(std::string_view handler, RequestResult result, std::string_view response, int maxLength) {
  return fmt::format("{} (result={})\nresponse={}", handler, EnumName(result), AnswerForLog(response, maxLength));
}

}  // namespace nuvo
