#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nuvo::play {

/// One command of a play script.
struct Step {
  std::string place;               ///< "file:line"
  std::vector<std::string> words;  ///< Without their quotes.
  std::vector<std::string> raw;    ///< The same words as they were written.

  /// The words from `first` on, as they were written.
  std::string Text(std::size_t first = 0) const;
  /// Throws unless word `index` is a finite number.
  double Number(std::size_t index) const;
};

/// The steps of a file, or of standard input for "-", with every `include` replaced by what it names.
/// Throws std::runtime_error, naming the line.
std::vector<Step> ReadScript(const std::filesystem::path& file);

/// The options of a script whose first line is like "# options: --lang ru"; none for any other.
std::vector<std::string> ReadScriptOptions(const std::filesystem::path& file);

}  // namespace nuvo::play
