#pragma once

union SDL_Event;

namespace nuvo {

class Window;

/// Passes an event of the window's mouse, touch screen or keyboard on to the engine, and ignores any other.
void FeedInput(const SDL_Event& event, const Window& window);

}  // namespace nuvo
