/*
 * Converts between a list of names and one string, which Contains splits again for each question.
 */
#include "game/record/EntryList.h"

#include <algorithm>

namespace nuvo {

std::vector<std::string> EntryList::Split(std::string_view text) {
  std::vector<std::string> entries;
  for (size_t start = 0; start < text.size();) {
    // Without a further ";" the entry runs to the end of the text. Empty pieces are skipped, so
    // ";Map;;Dress" gives "Map" and "Dress".
    const size_t end = std::min(text.find(';', start), text.size());
    if (end > start) entries.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return entries;
}

std::string EntryList::Join(const std::vector<std::string>& entries) {
  std::string text;
  for (const std::string& entry : entries) text += ";" + entry;
  return text;
}

bool EntryList::Contains(std::string_view text, std::string_view entry) {
  return std::ranges::count(Split(text), entry) > 0;
}

}  // namespace nuvo
