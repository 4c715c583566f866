#pragma once

#include "engine/platform/Application.h"

namespace nuvo {

namespace RuntimePlatformExtensions {

constexpr bool IsEditor(RuntimePlatform platform = Application::kPlatform) {
  return platform == RuntimePlatform::MacEditor || platform == RuntimePlatform::WindowsEditor;
}

}  // namespace RuntimePlatformExtensions

namespace ApplicationExtensions {

/// Of the platform that the engine reports.
constexpr bool IsStandalone() {
  return Application::kPlatform == RuntimePlatform::MacPlayer ||
         Application::kPlatform == RuntimePlatform::WindowsPlayer;
}

}  // namespace ApplicationExtensions
}  // namespace nuvo
