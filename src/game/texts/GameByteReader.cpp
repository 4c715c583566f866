/*
 * Cuts a view of the file's bytes into lines, and those into key-value pairs or table cells. The
 * unread rest is the only state: each read takes its bytes off the front, so the next one carries
 * on from there.
 */
#include "game/texts/GameByteReader.h"

#include "util/StringExtensions.h"

namespace nuvo {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string WithLineBreaks(std::string_view written) {
  std::string text(written);
  for (size_t at = 0; (at = text.find("\\n", at)) != text.npos;) text.replace(at, 2, "\n");
  return text;
}

}  // namespace

GameByteReader::GameByteReader(std::string_view bytes) : rest_(bytes) {
  if (rest_.starts_with(kByteOrderMark)) rest_.remove_prefix(kByteOrderMark.size());
}

std::optional<std::string_view> GameByteReader::ReadLine(bool skipEmptyLines) {
  while (skipEmptyLines && canRead() && static_cast<unsigned char>(rest_.front()) < ' ') rest_.remove_prefix(1);
  if (!canRead()) return {};
  const std::string_view line = rest_.substr(0, rest_.find_first_of("\r\n"));
  // One terminator goes with the line; the line feed of a CR LF pair stays and is passed over by
  // the next read that skips empty lines.
  rest_.remove_prefix(std::min(line.size() + 1, rest_.size()));
  return line;
}

TextDictionary GameByteReader::ReadDictionary() {
  using StringExtensions::Trim;
  TextDictionary texts;
  while (const auto line = ReadLine()) {
    const size_t equals = line->find('=');
    if (line->starts_with("//") || equals == line->npos || equals == 0 || equals + 1 == line->size()) continue;
    texts[std::string(Trim(line->substr(0, equals)))] = WithLineBreaks(Trim(line->substr(equals + 1)));
  }
  return texts;
}

std::optional<std::vector<std::string>> GameByteReader::ReadCSV() {
  std::vector<std::string> cells(1);
  bool quoted = false;
  // A quoted cell may span lines; reading on without skipping keeps its blank ones.
  for (auto written = ReadLine(); written; written = ReadLine(false)) {
    if (quoted) cells.back() += '\n';
    const std::string line = WithLineBreaks(*written);
    for (size_t at = 0; at < line.size(); ++at) {
      const char letter = line[at];
      // Looking one past the last letter is defined for std::string and yields a null character.
      // The row a,"b, ""c""" gives two cells: a, and b, "c" with single quotes.
      if (quoted && letter == '"' && line[at + 1] == '"') {
        cells.back() += line[++at];
      } else if (letter == '"' && (quoted || cells.back().empty())) {
        quoted = !quoted;
      } else if (letter == ',' && !quoted) {
        cells.emplace_back();
      } else {
        cells.back() += letter;
      }
    }
    if (!quoted) return cells;
  }
  return quoted ? std::optional(cells) : std::nullopt;
}

}  // namespace nuvo
