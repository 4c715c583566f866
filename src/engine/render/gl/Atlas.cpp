#include "engine/render/gl/Atlas.h"

#include <algorithm>
#include <bit>
#include <map>

#include "engine/core/Time.h"
#include "engine/render/gl/Target.h"

namespace nuvo::gl {
namespace {

/// The largest that every OpenGL ES 3 driver takes, so that the pictures of one screen seldom straddle two pages. A
/// page starts lower and grows as shelves need it, since one screen seldom fills it and the driver holds all of it.
constexpr IVec2 kPageSize{2048, 2048};
constexpr int kFirstPageHeight = 512;
constexpr int kMaxPages = 2;
constexpr int kLevels = 3;
/// One pixel of the smallest level: the grid that slots stand on, and the rim that keeps neighbours from bleeding in.
constexpr int kRim = 1 << (kLevels - 1);
constexpr int kShelfStep = 32;
constexpr IVec2 kMaxSize{1024, 312};
constexpr int kMaxArea = 300 * 300;

int RoundUp(int value, int step) { return (value + step - 1) / step * step; }
int WithRim(int side) { return RoundUp(side, kRim) + 2 * kRim; }

/// Free stretches of a line, by where they begin.
class Gaps {
 public:
  explicit Gaps(int length) : gaps_{{0, length}}, length_(length) {}

  std::optional<int> Take(int length) {
    const auto gap = std::ranges::find_if(gaps_, [&](const auto& entry) { return entry.second >= length; });
    if (gap == gaps_.end()) return std::nullopt;
    const auto [start, gapLength] = *gap;
    gaps_.erase(gap);
    if (gapLength > length) gaps_[start + length] = gapLength - length;
    return start;
  }

  void GiveBack(int start, int length) {
    auto gap = gaps_.emplace(start, length).first;
    if (gap != gaps_.begin() && std::prev(gap)->first + std::prev(gap)->second == start) --gap;
    for (auto next = std::next(gap); next != gaps_.end() && next->first == gap->first + gap->second;
         next = gaps_.erase(next))
      gap->second += next->second;
  }

  bool Empty() const { return gaps_.size() == 1 && gaps_.begin()->second == length_; }

 private:
  std::map<int, int> gaps_;
  int length_;
};

}  // namespace

struct Atlas::Page {
  int height = kFirstPageHeight;
  Object texture = CreateTexture({kPageSize.x, height}, kLevels);
  Gaps rows{kPageSize.y};

  /// Makes the page reach down to `end` at least, with what it holds copied over. The old texture may still be drawn
  /// with this frame, so it is only retired.
  void Reach(int end, std::vector<Object>& retired) {
    if (end <= height) return;
    const int grown = std::min(std::bit_ceil(unsigned(end)), unsigned(kPageSize.y));
    Object bigger = CreateTexture({kPageSize.x, grown}, kLevels);
    GLint reading = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
    const Object copier(Object::Kind::Framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, copier);
    for (int level = 0; level < kLevels; ++level) {
      glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, level);
      glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, kPageSize.x >> level, height >> level);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, reading);
    retired.push_back(std::exchange(texture, std::move(bigger)));
    height = grown;
  }
};

struct Atlas::Shelf {
  std::shared_ptr<Page> page;
  int y, height;
  Gaps columns{kPageSize.x};
};

Atlas::Slot::Slot(std::shared_ptr<Shelf> shelf, int x, IVec2 size) : shelf_(std::move(shelf)), x_(x), size_(size) {}

Atlas::Slot::~Slot() { shelf_->columns.GiveBack(x_, WithRim(size_.x)); }

GLuint Atlas::Slot::Page() const { return shelf_->page->texture; }

Vec4 Atlas::Slot::UvWindow() const {
  const Vec2 pageSize(kPageSize.x, shelf_->page->height);
  return Vec4(x_ + kRim, shelf_->y + kRim, size_.x, size_.y) / Vec4(pageSize, pageSize);
}

void Atlas::Slot::Upload(const PixelBuffer& premultiplied) const {
  glBindTexture(GL_TEXTURE_2D, Page());
  UploadLevels(Crop(premultiplied, {-kRim, -kRim, WithRim(size_.x), WithRim(size_.y)}), {x_, shelf_->y}, kLevels);
}

std::unique_ptr<Atlas::Slot> Atlas::Place(IVec2 size) {
  if (size.x > kMaxSize.x || size.y > kMaxSize.y || size.x * size.y > kMaxArea) return nullptr;
  const int height = RoundUp(WithRim(size.y), kShelfStep);
  if (std::exchange(retiredIn_, Time::FrameCount()) != Time::FrameCount()) retired_.clear();
  RemoveEmptyShelves();
  auto placeOn = [&](const std::shared_ptr<Shelf>& shelf) -> std::unique_ptr<Slot> {
    const std::optional<int> x = shelf ? shelf->columns.Take(WithRim(size.x)) : std::nullopt;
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
  for (const auto& page : pages_)
    if (const std::optional<int> y = page->rows.Take(height)) {
      page->Reach(*y + height, retired_);
      return shelves_.emplace_back(std::make_shared<Shelf>(page, *y, height));
    }
  if (std::ssize(pages_) == kMaxPages) return nullptr;
  const auto& page = pages_.emplace_back(std::make_shared<Page>());
  const int y = *page->rows.Take(height);
  page->Reach(y + height, retired_);
  return shelves_.emplace_back(std::make_shared<Shelf>(page, y, height));
}

void Atlas::RemoveEmptyShelves() {
  std::erase_if(shelves_, [](const std::shared_ptr<Shelf>& shelf) {
    if (!shelf->columns.Empty()) return false;
    shelf->page->rows.GiveBack(shelf->y, shelf->height);
    return true;
  });
}

}  // namespace nuvo::gl
