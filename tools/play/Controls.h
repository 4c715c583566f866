#pragma once

#include <memory>
#include <string>

#include "engine/input/InputFeed.h"

namespace nuvo {
class Window;
}

namespace nuvo::play {

/// Where a hand's input goes: straight to the engine, or by way of a real window's events. Positions are pixels of the
/// picture, from its bottom left, as InputFeed's.
class Controls {
 public:
  virtual ~Controls() = default;

  virtual void MoveMouse(Vec2 position) = 0;
  /// At the point to which the mouse last moved.
  virtual void SetMouseButton(MouseButton button, bool down) = 0;
  virtual void TurnWheel(float notches) = 0;
  virtual void SetKey(Key key, bool down) = 0;
  virtual void Type(std::string text) = 0;
};

std::unique_ptr<Controls> EngineControls();
/// The window outlives them.
std::unique_ptr<Controls> WindowControls(const Window& window);

}  // namespace nuvo::play
