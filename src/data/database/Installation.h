#pragma once

#include <filesystem>

namespace nuvo {

/// Makes sure that `live` is a sound file with the newest catalogue, and keeps the player's state rows:
/// - a missing file is copied from `shipped`;
/// - an outdated one, or any with `forceReset`, is replaced by a copy that has its state rows;
/// - a damaged one is set aside and replaced by a copy that has whichever state rows are still readable.
/// The new file is finished beside the old and then renamed over it, so a kill at any moment leaves one of the two.
///
/// A failure is logged and leaves `live` as it was. The answer is whether `live` can be used. Throws when neither
/// file exists.
bool InstallDatabase(const std::filesystem::path& shipped, const std::filesystem::path& live, bool forceReset);

/// The version of a file's content; 0 when it cannot be read.
int CheckDBVersion(const std::filesystem::path& file);

}  // namespace nuvo
