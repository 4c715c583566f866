#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/Pixels.h"

namespace nuvo {

/// Small copies of the album's pictures, made on a thread of their own so that no frame waits for a large photo to
/// decode. A file is read only when it can be shown (AlbumPictureSize in Gallery.h), and a row at a time, so that
/// a thumbnail holds no more than itself (ReadShrunkPicture).
/// Ask for them all at once, then collect what is ready once a frame. Ends its thread when destroyed.
class Thumbnails {
 public:
  struct Ready {
    std::filesystem::path file;
    /// Nothing for a file that is not a readable picture.
    std::optional<PixelBuffer> pixels;
  };

  /// Each thumbnail fits in `longestSide` pixels.
  explicit Thumbnails(int longestSide);
  Thumbnails(const Thumbnails&) = delete;
  Thumbnails& operator=(const Thumbnails&) = delete;
  ~Thumbnails();

  /// Made in this order.
  void Request(std::vector<std::filesystem::path> files);
  /// What has been made since the last call, in the order asked for.
  std::vector<Ready> Collect();

  /// The work of the thread, for one file: premultiplied, and halved while its longer side is at least twice
  /// `longestSide`.
  static std::optional<PixelBuffer> Make(const std::filesystem::path& file, int longestSide);

 private:
  void Work(std::stop_token stop);

  int longestSide_;
  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::filesystem::path> waiting_;
  std::vector<Ready> ready_;
  std::jthread worker_;
};

}  // namespace nuvo
