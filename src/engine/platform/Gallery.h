#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace nuvo {

/// The user's own pictures, where the game leaves what the player saves and finds what she may pick.

/// XDG_PICTURES_DIR as the user's `user-dirs.dirs` sets it, else ~/Pictures. Empty without a home folder.
std::filesystem::path PicturesFolder();

/// The folder below PicturesFolder() that holds what the game saves.
std::filesystem::path GalleryFolder();

/// Copies a picture into GalleryFolder() as `title` with the picture's extension, or "title 2" and so on when that
/// name is taken: nothing is ever overwritten. A title that could name another folder is cleaned. Answers whether the
/// copy was made; a failure is logged.
bool SaveToGallery(const std::filesystem::path& picture, std::string_view title);

/// The PNG and JPEG files of PicturesFolder() and GalleryFolder(), newest first. Nothing else of the disk.
std::vector<std::filesystem::path> GalleryPictures();

}  // namespace nuvo
