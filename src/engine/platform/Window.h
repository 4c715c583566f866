#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Pixels.h"

namespace nuvo {

struct WindowOptions {
  std::string title;
  std::optional<IVec2> size;  ///< Without one, the design size or as much of it as the desktop has room for.
  bool fullscreen = false;
  /// Set before the window is shown, so that no taskbar ever sees it without one.
  std::optional<PixelBuffer> icon;
};

struct NoDisplayError : std::runtime_error {
  NoDisplayError() : std::runtime_error("there is no display to open a window on") {}
};

/// Shows why the game cannot go on in a box of its own, for a player who started it from the desktop's menu and sees
/// no standard error, and waits for the box to be closed. Shows nothing without a display, nor when the environment
/// sets NUVO_NO_MESSAGE_BOX, as tests do, since nobody is there to close it. Without a window the box ends with the
/// game, whatever ends it.
void ShowFailureBox(const std::string& title, const std::string& reason);

/// The game's window and its OpenGL ES 3 context. It outlives the engine that draws into it; see WindowLoop.
class Window {
 public:
  /// Throws NoDisplayError, or std::runtime_error in words for the player.
  explicit Window(const WindowOptions& options);
  ~Window();

  void ShowBusyPointer(bool busy);
  void Present();

  /// Asks the window system for the window's size, which the rest reads; after each change of size.
  void MeasureSize();
  IVec2 PixelSize() const;
  /// The size of the picture: the window's, less the bars that keep its shape between 4:3 and 21:9.
  IVec2 PictureSize() const;
  /// From fractions of the window, counted from its top left, to pixels of the picture.
  Vec2 FractionToScreen(Vec2 fraction) const;
  /// The same from the coordinates in which the desktop reports the mouse.
  Vec2 PointToScreen(IVec2 point) const;
  /// The other way: the desktop's coordinates of the pixel of the picture at `screen`.
  IVec2 ScreenToPoint(Vec2 screen) const;

 private:
  struct Handles;
  void SetIcon(const PixelBuffer& picture);

  std::unique_ptr<Handles> handles_;
};

}  // namespace nuvo
