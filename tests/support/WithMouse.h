#pragma once

#include "engine/input/InputFeed.h"
#include "engine/ui/ScreenSpace.h"
#include "tests/support/EngineTest.h"

namespace nuvo {

/// Works the real mouse; `Base` is a fixture derived from EngineTest. Points are pixels from the bottom left.
template <class Base = EngineTest>
class WithMouse : public Base {
 protected:
  using Base::Base;

  /// The middle of the active node whose path ends so.
  static Vec2 MiddleOf(std::string_view path) { return ScreenRectOf(*Node::Find(path)).value().Center(); }

  void Press(Vec2 point) {
    InputFeed::MoveMouse(point);
    InputFeed::SetMouseButton(MouseButton::Left, true);
    this->RunFrames();
  }

  /// In even steps, one a frame.
  void Move(Vec2 by, int frames = 1) {
    const Vec2 start = Input::PointerPosition();
    for (int frame = 1; frame <= frames; ++frame) {
      InputFeed::MoveMouse(start + by * float(frame) / float(frames));
      this->RunFrames();
    }
  }

  /// Over that much game time, however long the frames: the pointer is where it would be at the end of each frame.
  void MoveFor(Vec2 by, double seconds) {
    const Vec2 start = Input::PointerPosition();
    double elapsed = 0;
    for (bool last = false; !last;) {
      elapsed += this->steps.Next();
      last = this->steps.Reaches(elapsed, seconds);
      InputFeed::MoveMouse(last ? start + by : start + by * float(elapsed / seconds));
      this->RunFrames();
    }
  }

  void Release() {
    InputFeed::SetMouseButton(MouseButton::Left, false);
    this->RunFrames();
  }

  void Tap(std::string_view path) { Drag(MiddleOf(path), Vec2(0), 0); }

  void Drag(Vec2 from, Vec2 by, int frames) {
    Press(from);
    Move(by, frames);
    Release();
  }
};

}  // namespace nuvo
