/*
 * Turns script files into one flat list of steps. Each line is split into words, blank and comment
 * lines drop out, and an include puts the other file's steps in its own place. Every step keeps
 * its file and line for later errors.
 */
#include "tools/play/Script.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "util/ValueText.h"

namespace nuvo::play {

namespace fs = std::filesystem;

namespace {

constexpr int kDeepestInclude = 32;

// std::isspace is undefined for negative values, which a plain char may have in UTF-8 text.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)); }

/// A "#" begins a comment only at the start of a word, since targets use it for a child's number.
Step SplitLine(std::string place, std::string_view line) {
  Step step{std::move(place)};
  for (std::size_t at = 0; at < line.size() && line[at] != '#';) {
    if (IsSpace(line[at])) {
      ++at;
      continue;
    }
    const std::size_t start = at;
    std::string word;
    bool quoted = false;
    // Quotes may open and close inside a word: "a b"c is the one word a bc, while `raw` keeps the
    // quotes. A pair with nothing between them still makes an empty word.
    for (; at < line.size() && (quoted || !IsSpace(line[at])); ++at) {
      if (line[at] == '"') {
        quoted = !quoted;
      } else if (quoted && line[at] == '\\' && at + 1 < line.size()) {
        word += line[++at] == 'n' ? '\n' : line[at];
      } else {
        word += line[at];
      }
    }
    if (quoted) throw std::runtime_error(step.place + ": a quote is not closed");
    step.words.push_back(std::move(word));
    step.raw.emplace_back(line.substr(start, at - start));
  }
  return step;
}

void AppendSteps(const fs::path& file, const std::string& askedFrom, int depth, std::vector<Step>& steps) {
  std::ifstream stored;
  if (file != "-") {
    // On Linux a directory can be opened as a stream and would then read as an empty script.
    if (!fs::is_directory(file)) stored.open(file);
    if (!stored.is_open())
      throw std::runtime_error(fmt::format("{}cannot read the script {}", askedFrom, file.string()));
  }
  std::istream& in = file == "-" ? std::cin : stored;
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    Step step = SplitLine(fmt::format("{}:{}", file.string(), number), line);
    if (step.words.empty()) continue;
    if (step.words.size() == 2 && step.words[0] == "include") {
      // Only the depth is counted, so a chain of more than 32 nested includes ends here even
      // without a loop.
      if (depth == kDeepestInclude) throw std::runtime_error(step.place + ": the script includes itself");
      // Names are relative to the including file's folder; for standard input, whose parent path
      // is empty, to the working folder.
      AppendSteps((file.parent_path() / step.words[1]).lexically_normal(), step.place + ": ", depth + 1, steps);
    } else {
      steps.push_back(std::move(step));
    }
  }
}

}  // namespace

std::string Step::Text(std::size_t first) const {
  return fmt::format("{}", fmt::join(raw.begin() + first, raw.end(), " "));
}

double Step::Number(std::size_t index) const {
  // A missing word throws std::out_of_range here, not std::runtime_error.
  const std::string& word = words.at(index);
  const std::optional<double> number = ParseNumber<double>(word);
  if (!number || !std::isfinite(*number)) throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  return *number;
}

std::vector<Step> ReadScript(const fs::path& file) {
  std::vector<Step> steps;
  AppendSteps(file, "", 0, steps);
  return steps;
}

std::vector<std::string> ReadScriptOptions(const fs::path& file) {
  constexpr std::string_view kMark = "# options:";
  std::string line;
  // A pipe can be read only once.
  if (fs::is_regular_file(file)) std::getline(std::ifstream(file), line);
  // An unreadable file leaves the line empty and so gives no options; the error comes from
  // ReadScript.
  if (!line.starts_with(kMark)) return {};
  return SplitLine(file.string() + ":1", line.substr(kMark.size())).words;
}

}  // namespace nuvo::play
