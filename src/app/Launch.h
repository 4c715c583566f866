#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace nuvo {

/// An engine's extra content for the option --content, which may be empty. Throws std::runtime_error for what is not a
/// folder.
std::vector<std::filesystem::path> ExtraContent(const std::filesystem::path& folder);

/// Has a new engine start the game with its first frame. Throws std::runtime_error when the content is missing or
/// broken.
void LaunchGame(std::string languageCode);

}  // namespace nuvo
