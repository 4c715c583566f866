#pragma once

#include "engine/render/Pixels.h"

// Drawing whole frames, at the size of the Screen. With no window, the first of these calls makes a context of its own;
// each throws std::runtime_error, in words for the player, if OpenGL ES 3 cannot be had.
namespace nuvo {

/// Draws with the context that is current on this thread from now on. Its window needs a depth buffer and no samples.
void AdoptGlContext();
/// Call it before that context is destroyed.
void ReleaseGlContext();

/// Draws all cameras and screen overlays into the adopted context's window, ready to be swapped. In a window of
/// another size than the Screen's, the picture is centred between black bars.
void DrawFrameToWindow(IVec2 windowSize);
/// Does the same work with no window, and waits until it is done.
void DrawFrameOffscreen();
/// Draws a frame at the best quality and returns its opaque pixels; see EncodePng.
PixelBuffer TakeScreenshot();
/// The pixels of the last DrawFrameOffscreen or TakeScreenshot.
PixelBuffer ReadOffscreenFrame();

}  // namespace nuvo
