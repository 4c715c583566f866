#pragma once

#include <optional>
#include <string>

namespace nuvo {

class Texture;

/// What the studio and the cover shoot share about their pictures.
namespace PhotoFiles {

/// Writes the picture as the PNG of that name in the cache folder, and answers its path. A picture that cannot be
/// written is logged and leaves no older file behind, so that saving it to the album fails and says so.
std::string KeepPicture(Texture& picture, const std::string& name);
/// Removes the kept picture of that name, so that an earlier one never stands for a picture that could not be taken.
void ForgetPicture(const std::string& name);
/// Which of `count` effects to play after `last`: never `last` again while there is another; nothing with none.
std::optional<int> NextEffect(int count, int last);

}  // namespace PhotoFiles
}  // namespace nuvo
