#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace nuvo {

class RectTransform;

/// A component whose content has a size of its own, for a SizeFitter.
struct Measurable {
  virtual ~Measurable() = default;
  virtual float PreferredWidth() = 0;
  virtual float PreferredHeight() = 0;
};

/// Arranges rectangles late in each frame in which it was enabled or something that it depends on has changed.
/// In between, and while it is disabled, they can be moved freely.
class Layout : public Component {
 public:
  /// Brings all enabled layouts up to date, for code that needs the result in this frame.
  static void ApplyAll();

  void OnEnable() override;
  void OnDisable() override;

 protected:
  struct Placement {
    RectTransform* rect;
    /// Of the top left corner from the parent's, y down.
    Vec2 offset;
    Vec2 size;
    bool operator==(const Placement&) const = default;
  };

  /// Answers whether it changed anything.
  virtual bool Apply() = 0;
  /// Those of the active children.
  std::vector<RectTransform*> ChildRects() const;
  /// Does nothing, and answers false, if they are the same as the last time.
  bool Place(std::vector<Placement> placements);

 private:
  std::vector<Placement> placed_;
};

struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 Total() const { return {left + right, top + bottom}; }
};

/// What grids and rows have in common. Both anchor the children at the top left.
class LayoutGroup : public Layout, public Measurable {
 public:
  /// In content: [left, top, right, bottom], or one number.
  Padding padding;
  /// Where the children go if there is room to spare: (0, 1) is the top left and (0.5, 0.5) the middle.
  Vec2 align{0, 1};

  float PreferredWidth() override { return ChildrenSize().x + padding.Total().x; }
  float PreferredHeight() override { return ChildrenSize().y + padding.Total().y; }

 protected:
  virtual Vec2 ChildrenSize() const = 0;
  /// The offset of an aligned block of that size.
  Vec2 CornerFor(Vec2 size) const;
};

/// Gives the children cells of one size, row by row.
class GridLayout : public LayoutGroup {
 public:
  Vec2 cellSize{100};
  Vec2 spacing{0};
  /// Give one or the other. With neither, a row has as many cells as fit.
  int columns = 0, rows = 0;

 private:
  int ColumnsFor(int count) const;
  Vec2 ChildrenSize() const override;
  bool Apply() override;
};

/// Lines the children up from the left, or from the top. They keep their sizes.
class RowLayout : public LayoutGroup {
 public:
  bool vertical = false;
  float spacing = 0;

 private:
  Vec2 ChildrenSize() const override;
  bool Apply() override;
};

/// Sizes its node to the label, grid or row on it.
class SizeFitter : public Layout {
 public:
  bool width = false, height = false;

 private:
  bool Apply() override;
};

/// Scales its node down, never up, so that `width` canvas units fit across the canvas that it is on: a row laid out
/// for 16:9 still fits between the corners of a 4:3 window. It owns its node's scale.
class FitCanvasWidth : public Layout {
 public:
  float width = 0;

 private:
  bool Apply() override;
};

}  // namespace nuvo
