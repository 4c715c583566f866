#pragma once

#include <memory>
#include <vector>

#include "engine/render/Pixels.h"
#include "engine/render/gl/Context.h"

namespace nuvo::gl {

/// A few big textures that small pictures share, so that they can be drawn together. Pictures of about one height stand
/// side by side on a shelf; a shelf that has been emptied gives its rows back to its page, so that the pictures of a
/// later scene find room on one page however the earlier ones were shaped.
class Atlas {
  struct Page;
  struct Shelf;

 public:
  /// One picture's place, given back when this is destroyed.
  class Slot {
   public:
    Slot(std::shared_ptr<Shelf> shelf, int x, IVec2 size);
    ~Slot();
    Slot(const Slot&) = delete;
    Slot& operator=(const Slot&) = delete;

    /// 0 once the context is gone.
    GLuint Page() const;
    /// Where the picture's (0, 0) lies on the page, and then its extent.
    Vec4 UvWindow() const;
    void Upload(const PixelBuffer& premultiplied) const;

   private:
    std::shared_ptr<Shelf> shelf_;
    int x_;
    IVec2 size_;
  };

  /// Nothing if the picture is too big to share a page or all pages are full.
  std::unique_ptr<Slot> Place(IVec2 size);

 private:
  std::shared_ptr<Shelf> AddShelf(int height);
  void RemoveEmptyShelves();

  std::vector<std::shared_ptr<Page>> pages_;
  std::vector<std::shared_ptr<Shelf>> shelves_;
  /// Textures of pages that have grown, kept until the frame that may still draw with them is over.
  std::vector<Object> retired_;
  int64_t retiredIn_ = 0;
};

}  // namespace nuvo::gl
