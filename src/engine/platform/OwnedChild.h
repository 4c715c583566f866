#pragma once

#include <functional>

namespace nuvo {

/// Runs work in a child process and waits for it to end. The child and whatever it starts end with this process,
/// however this one ends (a logout's SIGTERM or a SIGKILL), so that nothing it shows is left on the screen without
/// the game. Where no child can be made, the work runs here.
void RunInOwnedChild(const std::function<void()>& work);

}  // namespace nuvo
