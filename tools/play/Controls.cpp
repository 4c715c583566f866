/*
 * Gives a hand's input two ways into the game behind one interface. One class passes each call
 * straight to InputFeed, the other sends it through WindowEvents, as a window's events would come.
 * The two functions at the end choose between them.
 */
#include "tools/play/Controls.h"

#include "engine/platform/WindowInput.h"

namespace nuvo::play {

namespace {

class ToEngine final : public Controls {
 public:
  void MoveMouse(Vec2 position) override { InputFeed::MoveMouse(position); }
  void SetMouseButton(MouseButton button, bool down) override { InputFeed::SetMouseButton(button, down); }
  void TurnWheel(float notches) override { InputFeed::TurnWheel(notches); }
  void SetKey(Key key, bool down) override { InputFeed::SetKey(key, down); }
  void Type(std::string text) override { InputFeed::Type(std::move(text)); }
};

class ToWindow final : public Controls {
 public:
  explicit ToWindow(const Window& window) : window_(window) {}

  void MoveMouse(Vec2 position) override {
    // Remembered because a window's button event needs a point, while SetMouseButton is given
    // none. Until the first move it is the zero point, so move before pressing.
    mouse_ = position;
    WindowEvents::MoveMouse(window_, position);
  }
  void SetMouseButton(MouseButton button, bool down) override {
    WindowEvents::SetMouseButton(window_, mouse_, button, down);
  }
  void TurnWheel(float notches) override { WindowEvents::TurnWheel(notches); }
  void SetKey(Key key, bool down) override { WindowEvents::SetKey(key, down); }
  void Type(std::string text) override { WindowEvents::Type(text); }

 private:
  const Window& window_;
  Vec2 mouse_{};
};

}  // namespace

std::unique_ptr<Controls> EngineControls() { return std::make_unique<ToEngine>(); }

std::unique_ptr<Controls> WindowControls(const Window& window) { return std::make_unique<ToWindow>(window); }

}  // namespace nuvo::play
