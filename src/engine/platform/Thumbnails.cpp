/*
 * Passes files through two queues under one mutex: Request fills the first and wakes the worker,
 * Work makes a picture of its front, and Collect empties the second. As one thread does all the
 * making, results keep the order of the requests.
 */
#include "engine/platform/Thumbnails.h"

#include <algorithm>

#include "engine/platform/Gallery.h"
#include "engine/render/ShrunkPicture.h"

namespace nuvo {

// The thread is the last member, so it starts after all that it uses and is joined before any of
// that goes.
Thumbnails::Thumbnails(int longestSide)
    : longestSide_(std::max(1, longestSide)), worker_([this](std::stop_token stop) { Work(stop); }) {}

Thumbnails::~Thumbnails() {
  worker_.request_stop();
  wake_.notify_all();
}

void Thumbnails::Request(std::vector<std::filesystem::path> files) {
  {
    const std::lock_guard lock(mutex_);
    std::ranges::move(files, std::back_inserter(waiting_));
  }
  wake_.notify_all();
}

std::vector<Thumbnails::Ready> Thumbnails::Collect() {
  const std::lock_guard lock(mutex_);
  return std::exchange(ready_, {});
}

std::optional<PixelBuffer> Thumbnails::Make(const std::filesystem::path& file, int longestSide) {
  return AlbumPictureSize(file) ? ReadShrunkPicture(file, ShrinkTo::Fit(longestSide)) : std::nullopt;
}

void Thumbnails::Work(std::stop_token stop) {
  while (true) {
    std::filesystem::path file;
    {
      std::unique_lock lock(mutex_);
      if (!wake_.wait(lock, stop, [this] { return !waiting_.empty(); })) return;
      file = std::move(waiting_.front());
      waiting_.pop_front();
    }
    // Made without the lock, so Request and Collect need not wait for a decode.
    std::optional<PixelBuffer> pixels = Make(file, longestSide_);
    const std::lock_guard lock(mutex_);
    ready_.push_back({std::move(file), std::move(pixels)});
  }
}

}  // namespace nuvo
