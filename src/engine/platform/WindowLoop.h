#pragma once

namespace nuvo {

class Engine;
class Window;

/// Runs frames at the application's target rate, feeding the engine the window's input and showing what it draws,
/// until the window is closed or the game asks to quit. While the window is minimised the game is paused and no
/// frame runs. It ends with Engine::NotifyQuit.
void RunInWindow(Engine& engine, Window& window);

}  // namespace nuvo
