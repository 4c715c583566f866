#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Pixels.h"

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

/// The most bytes of a picture that the album shows: those of the pixels of the largest picture that a texture takes.
inline constexpr std::uintmax_t kMostPictureBytes = 4ull * kLargestPictureSide * kLargestPictureSide;

/// The PNG and JPEG files of PicturesFolder() and GalleryFolder() that can be shown, newest first: whole (a picture cut
/// short by a kill or a full disk is none), of at most kMostPictureBytes and with sides that a texture takes, as their
/// size, header and end tell without reading them whole. Hidden files, such as drafts, are left out, and so is
/// everything else of the disk.
std::vector<std::filesystem::path> GalleryPictures();

/// The album's files as the text of one message to the game, and back. A path keeps its bytes, which need not be
/// UTF-8 (JSON text would replace those); no path holds a NUL, which parts them.
std::string JoinAlbumFiles(const std::vector<std::filesystem::path>& files);
std::vector<std::string> SplitAlbumFiles(std::string_view text);

/// The sides of a picture of the album that can be shown, as GalleryPictures() judges, without reading it whole;
/// nothing for any other file.
std::optional<IVec2> AlbumPictureSize(const std::filesystem::path& file);

}  // namespace nuvo
