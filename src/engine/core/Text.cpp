/*
 * Shifts only the bytes A to Z in a copy, which leaves the bytes of multi-byte UTF-8 characters
 * alone.
 */
#include "engine/core/Text.h"

namespace nuvo {

std::string ToLower(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower)
    if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
  return lower;
}

}  // namespace nuvo
