/*
 * Gives jobs and steps their file access: reading sources, claiming and writing outputs, and
 * listing folders. Every write passes through Claim, which records the file for the baker.
 */
#include "tools/bake/Job.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace nuvo::bake {

std::string ReadFile(const fs::path& file) {
  std::optional<std::string> bytes = nuvo::ReadFile(file);
  if (!bytes) throw std::runtime_error("cannot read " + file.string());
  return std::move(*bytes);
}

void Outputs::Write(const fs::path& file, std::string_view bytes) {
  std::ofstream stream(Claim(file), std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the rest, so a full disk shows in the check below.
  stream.close();
  if (!stream) throw std::runtime_error("cannot write " + file.string());
}

fs::path Outputs::Claim(const fs::path& file) {
  const fs::path path = folder_ / file;
  fs::create_directories(path.parent_path());
  // Whoever writes next starts from nothing, not from the last bake's file.
  fs::remove(path);
  // Normalised, so "Sounds/./Pop.ogg" and "Sounds/Pop.ogg" count as one file.
  files_.push_back(file.lexically_normal().generic_string());
  return path;
}

std::vector<fs::path> Plan::Files(const fs::path& folder, std::string_view extension) const {
  std::vector<fs::path> files;
  if (!fs::is_directory(content / folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(content / folder)) {
    const fs::path& file = entry.path();
    if (!entry.is_regular_file() || file.filename().string().starts_with('.')) continue;
    if (extension.empty() || file.extension() == extension) files.push_back(file);
  }
  // Directories are read in no fixed order, and the order of sources affects the fingerprint.
  std::ranges::sort(files);
  return files;
}

std::string Plan::NameOf(const fs::path& source) const {
  return source.lexically_relative(content.parent_path()).generic_string();
}

}  // namespace nuvo::bake
