#include "engine/render/gl/Atlas.h"

#include <algorithm>
#include <map>

#include "engine/render/gl/Target.h"

namespace nuvo::gl {
namespace {

/// The largest that every OpenGL ES 3 driver takes, so that the pictures of one screen seldom straddle two pages.
constexpr IVec2 kPageSize{2048, 2048};
constexpr int kMaxPages = 2;
constexpr int kLevels = 3;
/// One pixel of the smallest level: the grid that slots stand on, and the rim that keeps neighbours from bleeding in.
constexpr int kRim = 1 << (kLevels - 1);
constexpr int kShelfStep = 32;
constexpr IVec2 kMaxSize{1024, 312};
constexpr int kMaxArea = 300 * 300;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }
int WithRim(int side) { return RoundUp(side, kRim) + 2 * kRim; }

}  // namespace

struct Atlas::Shelf {
  std::optional<int> Take(int width) {
    const auto gap = std::ranges::find_if(gaps, [&](const auto& entry) { return entry.second >= width; });
    if (gap == gaps.end()) return std::nullopt;
    const auto [x, gapWidth] = *gap;
    gaps.erase(gap);
    if (gapWidth > width) gaps[x + width] = gapWidth - width;
    return x;
  }

  void GiveBack(int x, int width) {
    auto gap = gaps.emplace(x, width).first;
    if (gap != gaps.begin() && std::prev(gap)->first + std::prev(gap)->second == x) --gap;
    for (auto next = std::next(gap); next != gaps.end() && next->first == gap->first + gap->second;
         next = gaps.erase(next))
      gap->second += next->second;
  }

  std::shared_ptr<Object> page;
  int y, height;
  std::map<int, int> gaps{{0, kPageSize.x}};  ///< Width by x.
};

Atlas::Slot::Slot(std::shared_ptr<Shelf> shelf, int x, IVec2 size) : shelf_(std::move(shelf)), x_(x), size_(size) {}

Atlas::Slot::~Slot() { shelf_->GiveBack(x_, WithRim(size_.x)); }

GLuint Atlas::Slot::Page() const { return *shelf_->page; }

Vec4 Atlas::Slot::UvWindow() const {
  return Vec4(x_ + kRim, shelf_->y + kRim, size_.x, size_.y) / Vec4(kPageSize, kPageSize);
}

void Atlas::Slot::Upload(const PixelBuffer& premultiplied) const {
  glBindTexture(GL_TEXTURE_2D, Page());
  UploadLevels(Crop(premultiplied, {-kRim, -kRim, WithRim(size_.x), WithRim(size_.y)}), {x_, shelf_->y}, kLevels);
}

std::unique_ptr<Atlas::Slot> Atlas::Place(IVec2 size) {
  if (size.x > kMaxSize.x || size.y > kMaxSize.y || size.x * size.y > kMaxArea) return nullptr;
  const int height = RoundUp(WithRim(size.y), kShelfStep);
  auto placeOn = [&](const std::shared_ptr<Shelf>& shelf) -> std::unique_ptr<Slot> {
    const std::optional<int> x = shelf ? shelf->Take(WithRim(size.x)) : std::nullopt;
    return x ? std::make_unique<Slot>(shelf, *x, size) : nullptr;
  };

  for (const auto& shelf : shelves_)
    if (auto slot = shelf->height == height ? placeOn(shelf) : nullptr) return slot;
  if (auto slot = placeOn(AddShelf(height))) return slot;
  for (const auto& shelf : shelves_)
    if (auto slot = shelf->height > height ? placeOn(shelf) : nullptr) return slot;
  return nullptr;
}

std::shared_ptr<Atlas::Shelf> Atlas::AddShelf(int height) {
  const Shelf* last = shelves_.empty() ? nullptr : shelves_.back().get();
  if (last && last->y + last->height + height <= kPageSize.y)
    return shelves_.emplace_back(std::make_shared<Shelf>(last->page, last->y + last->height, height));
  if (pageCount_ == kMaxPages) return nullptr;
  ++pageCount_;
  const auto page = std::make_shared<Object>(CreateTexture(kPageSize, kLevels));
  return shelves_.emplace_back(std::make_shared<Shelf>(page, 0, height));
}

}  // namespace nuvo::gl
