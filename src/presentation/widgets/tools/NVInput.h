#pragma once

#include "engine/input/Input.h"

/// The studio's shortcut keys, which are switched off in the shipped game.
namespace nuvo {

namespace NVInput {
constexpr bool GetKeyDown(Key) { return false; }
}  // namespace NVInput

namespace NVKeyDown {
constexpr bool Get(Key key) { return NVInput::GetKeyDown(key); }
}  // namespace NVKeyDown

namespace NVTool {
using NVInput::GetKeyDown;
}  // namespace NVTool

}  // namespace nuvo
