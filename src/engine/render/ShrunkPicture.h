#pragma once

#include <filesystem>
#include <optional>

#include "engine/render/Pixels.h"

namespace nuvo {

/// A PNG or JPEG file made small: premultiplied and halved until its longer side is less than twice `longestSide`, as
/// Halve halves (each side rounded down but at least one pixel, so that an odd side leaves out its top row or its
/// right column), each pixel the mean of those that it stands for. The file is read a row at a time and only the
/// result is held, however large the picture. Nothing for a file that is damaged, neither PNG nor JPEG, or larger than
/// kLargestPictureSide.
std::optional<PixelBuffer> ReadShrunkPicture(const std::filesystem::path& file, int longestSide);

}  // namespace nuvo
