#include "online/connection/Answers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/core/Log.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

/// The letter that the six characters at `at` write as \uXXXX, in lower case; 0 if they write none.
char EscapedLetterAt(std::string_view text, size_t at) {
  unsigned code = 0;
  const char* digits = text.data() + at + 2;
  if (text.substr(at, 2) != "\\u" || std::from_chars(digits, digits + 4, code, 16).ptr != digits + 4 || code > 0x7f)
    return 0;
  return char(std::tolower(int(code)));
}

/// Whether the member name that a quote at `quote` closes ends in "token", in any case and however its letters are
/// escaped.
bool EndsInTokenName(std::string_view text, size_t quote) {
  constexpr std::string_view kReversed = "nekot";
  size_t at = quote;
  for (const char letter : kReversed) {
    if (at >= 6 && EscapedLetterAt(text, at - 6) == letter)
      at -= 6;
    else if (at >= 1 && std::tolower(uint8_t(text[at - 1])) == letter)
      at -= 1;
    else
      return false;
  }
  return true;
}

/// Works on the text, because an answer that is cut short or garbled may still hold a token.
std::string MaskTokens(std::string_view text) {
  std::string masked;
  size_t copied = 0;
  for (size_t quote = text.find('"'); quote != text.npos; quote = text.find('"', quote + 1)) {
    if (!EndsInTokenName(text, quote)) continue;
    const size_t value = std::min(text.find_first_not_of(": \t\r\n", quote + 1), text.size());
    const bool quoted = text.substr(value).starts_with('"');
    size_t end = value + quoted;
    while (end < text.size() && (quoted ? text[end] != '"' : text[end] != ',' && text[end] != '}'))
      end += text[end] == '\\' ? 2 : 1;
    masked.append(text.substr(copied, value + quoted - copied)).append(kTokenMask);
    copied = std::min(end, text.size());
    quote = copied;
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
  return StringExtensions::SSubstring(MaskTokens(start), maxLength);
}

Log::Text AnswerLogLine(std::string_view handler, RequestResult result, std::string_view response, int maxLength) {
  return Log::Format("{} (result={})\nresponse={}", handler, EnumName(result), AnswerForLog(response, maxLength));
}

}  // namespace nuvo
