/*
 * Cuts, converts and formats UTF-8 text byte by byte, without decoding it. Character counts rest
 * on StartsCharacter, which picks out the first byte of each character, and the case rules touch
 * ASCII letters alone.
 */
#include "util/StringExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace nuvo::StringExtensions {
namespace {

bool IsAscii(char byte) { return (byte & 0x80) == 0; }

}  // namespace

std::string SSubstring(std::string_view text, int maxSize) {
  if (maxSize < 0) throw std::out_of_range("a text cannot be cut to a negative size");
  // The cut falls just before character maxSize + 1, so "abcd" cut to 2 keeps "ab", and a text of
  // exactly maxSize characters comes back whole.
  for (size_t at = 0; at < text.size(); ++at)
    if (StartsCharacter(text[at]) && maxSize-- == 0) return fmt::format("{}... TRUNCATED", text.substr(0, at));
  return std::string(text);
}

std::string ToByteArray(std::string_view text) {
  std::string bytes;
  for (const char byte : text)
    if (StartsCharacter(byte)) bytes += IsAscii(byte) ? byte : '?';
  return bytes;
}

std::string KiloFormat(int count) {
  constexpr struct {
    int from;
    float divisor;
    int decimals;
    char suffix;
  } kSteps[] = {{1'000'000'000, 1e9f, 3, 'G'},
                {10'000'000, 1e6f, 1, 'M'},
                {1'000'000, 1e6f, 3, 'M'},
                {10'000, 1e3f, 1, 'K'},
                {1'000, 1e3f, 3, 'K'}};
  // The first step that fits wins, so the steps must run from large to small. 1,234 gives "1.234K"
  // and 12,345 gives "12.3K"; negative counts match no step and are written in full.
  for (const auto& step : kSteps)
    if (count >= step.from) return fmt::format("{:.{}f}{}", float(count) / step.divisor, step.decimals, step.suffix);
  return std::to_string(count);
}

std::string KiloFormat(float count) {
  // Clamping happens in double, because float cannot hold INT32_MAX exactly and casting an
  // out-of-range value to int is undefined.
  return KiloFormat(std::isnan(count) ? 0 : int(std::clamp<double>(std::floor(count), INT32_MIN, INT32_MAX)));
}

std::string ToTitle(std::string_view text) {
  std::string title = ToLower(text);
  bool inWord = false;
  for (char& letter : title) {
    const bool isLetter = letter >= 'a' && letter <= 'z';
    if (isLetter && !inWord) letter -= 'a' - 'A';
    // An apostrophe within a word does not end it, so "don't" becomes "Don't". A digit does: "2nd"
    // becomes "2Nd". Non-ASCII bytes count as part of a word, which keeps the letter after them
    // small.
    inWord = isLetter || !IsAscii(letter) || (inWord && letter == '\'');
  }
  return title;
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\f\v";
  // For a text of blanks the search returns npos, and min turns that into the full length, since
  // remove_prefix may not go past the end. Below, npos + 1 wraps to 0 and gives an empty view.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace nuvo::StringExtensions
