#pragma once

namespace nuvo {

class Context;

/// The rows of what the kernel itself offers: the lifecycle signals, the application's services, the routine runner,
/// the object pool and the logger. Every table begins with them.
namespace KernelRows {
void BindMain(Context& main);
void BindGame(Context& game);
}  // namespace KernelRows

}  // namespace nuvo
