#pragma once

#include <functional>
#include <memory>

namespace nuvo {

/// The steps of a frame, in order.
enum class Phase {
  Platform,  ///< Messages from the native side, finished requests.
  Input,     ///< This frame's touches and keys.
  Pointer,   ///< Pointer events and gestures.
  Update,    ///< Start of new components, fixed steps, Update.
  Routines,  ///< Routines and delayed calls that are due.
  Tweens,
  Clips,
  LateUpdate,
  Layout,  ///< Interface layout, particles: whatever must see the frame's final places.
  Draw,
  EndOfFrame,  ///< Routines that wait for the frame's end.
  Destruction  ///< Destroyed nodes go, requested scenes come.
};

namespace Frame {

/// Runs `step` in that phase of every frame until the engine ends. A Service calls this from its constructor.
void Every(Phase phase, std::function<void()> step);
/// Runs `step` once, the next time that phase begins.
void Once(Phase phase, std::function<void()> step);
/// Puts off an object's destruction, because code further up the stack may still be inside it.
void KeepUntilEnd(std::shared_ptr<const void> object);

/// For the engine.
void RunPhases();
void ReleaseKept();

}  // namespace Frame
}  // namespace nuvo
