#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/platform/OwnedChild.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/Context.h"

namespace nuvo {

namespace {

constexpr IVec2 kDesignSize{1366, 768};
constexpr IVec2 kSmallestSize{480, 270};

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

void StartVideo() {
  // Left to itself, SDL falls back on a driver that shows nothing.
  const char* drivers = IsSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11";
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers);
  // Mouse and fingers are told apart, so neither may pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw NoDisplayError();
}

IVec2 DefaultSize() {
  SDL_Rect desktop;
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize;
  const Vec2 room = Vec2(desktop.w, desktop.h) / Vec2(kDesignSize);
  return Vec2(kDesignSize) * std::min({1.f, room.x, room.y});
}

}  // namespace

struct Window::Handles {
  Handles() { StartVideo(); }
  ~Handles() {
    ReleaseGlContext();
    SDL_FreeCursor(busyPointer);
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
  SDL_Cursor* busyPointer = nullptr;
  IVec2 points{1}, pixels{1};  ///< The window's size in the desktop's coordinates and in pixels.
};

Window::Window(const WindowOptions& options) : handles_(std::make_unique<Handles>()) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  const IVec2 size = options.size.value_or(DefaultSize());
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN |
                       (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  handles_->window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (handles_->window) handles_->context = SDL_GL_CreateContext(handles_->window);
  if (!handles_->context) {
    throw std::runtime_error(fmt::format("the game needs OpenGL ES 3, which this display lacks ({})", SDL_GetError()));
  }
  AdoptGlContext();
  if (options.icon) SetIcon(*options.icon);
  SDL_SetWindowMinimumSize(handles_->window, kSmallestSize.x, kSmallestSize.y);
  // Only now, since setting the limit puts the window back where it began.
  SDL_ShowWindow(handles_->window);
  MeasureSize();
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

void ShowFailureBox(const std::string& title, const std::string& reason) {
  if (IsSet("NUVO_NO_MESSAGE_BOX") || !(IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY")) || reason.empty()) return;
  std::string text = reason;
  text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
  if (!text.ends_with('.')) text += '.';
  // The box is as wide as its longest line, so a long reason is broken at spaces.
  constexpr std::size_t kLineLength = 72;
  for (std::size_t lineStart = 0, space; text.size() - lineStart > kLineLength; lineStart = space + 1) {
    space = text.rfind(' ', lineStart + kLineLength);
    if (space == std::string::npos || space < lineStart) space = text.find(' ', lineStart + kLineLength);
    if (space == std::string::npos) break;
    text[space] = '\n';
  }
  const auto show = [&] { SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr); };
  // SDL shows the box from a process of its own, which a signal that ends the game would leave on the screen. One
  // shown while the window is open shares the window's link to the display, which only this process may use.
  if (SDL_WasInit(SDL_INIT_VIDEO)) return show();
  RunInOwnedChild(show);
}

void Window::SetIcon(const PixelBuffer& picture) {
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, picture.width, picture.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!icon) return;
  for (int y = 0; y < picture.height; ++y) {
    std::copy_n(&picture.pixels[std::size_t(y) * picture.width], picture.width,
                static_cast<Color32*>(icon->pixels) + std::size_t(picture.height - 1 - y) * picture.width);
  }
  SDL_SetWindowIcon(handles_->window, icon);
  SDL_FreeSurface(icon);
}

void Window::ShowBusyPointer(bool busy) {
  if (busy && !handles_->busyPointer) handles_->busyPointer = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAITARROW);
  SDL_Cursor* pointer = busy ? handles_->busyPointer : SDL_GetDefaultCursor();
  if (pointer != SDL_GetCursor()) SDL_SetCursor(pointer);
}

void Window::Present() { SDL_GL_SwapWindow(handles_->window); }

void Window::MeasureSize() {
  IVec2 points, pixels;
  SDL_GetWindowSize(handles_->window, &points.x, &points.y);
  SDL_GL_GetDrawableSize(handles_->window, &pixels.x, &pixels.y);
  // Full screen asked for where nothing grants it, as on a display without a window manager, the desktop library
  // reports the screen's size while the window keeps its own. What is drawn into has the true one.
  if (const auto surface = gl::CurrentSurfaceSize();
      surface && *surface != pixels && glm::all(glm::greaterThan(pixels, IVec2(0)))) {
    points = glm::round(Vec2(points) * Vec2(*surface) / Vec2(pixels));
    pixels = *surface;
  }
  handles_->points = glm::max(points, 1);
  handles_->pixels = glm::max(pixels, 1);
}

IVec2 Window::PixelSize() const { return handles_->pixels; }

IVec2 Window::PictureSize() const { return Screen::PictureIn(PixelSize()); }

Vec2 Window::FractionToScreen(Vec2 fraction) const {
  return Vec2(fraction.x, 1 - fraction.y) * Vec2(PixelSize()) - Vec2((PixelSize() - PictureSize()) / 2);
}

Vec2 Window::PointToScreen(IVec2 point) const {
  return FractionToScreen((Vec2(point) + 0.5f) / Vec2(handles_->points));
}

IVec2 Window::ScreenToPoint(Vec2 screen) const {
  const Vec2 fraction = (screen + Vec2((PixelSize() - PictureSize()) / 2)) / Vec2(PixelSize());
  return glm::floor(Vec2(fraction.x, 1 - fraction.y) * Vec2(handles_->points));
}

}  // namespace nuvo
