#pragma once

#include "engine/platform/Application.h"

namespace nuvo::RuntimePlatformExtensions {

constexpr bool IsEditor(RuntimePlatform platform = Application::kPlatform) {
  return platform == RuntimePlatform::MacEditor || platform == RuntimePlatform::WindowsEditor;
}

/// Of the platform that the engine reports.
constexpr bool IsStandalone() {
  return Application::kPlatform == RuntimePlatform::MacPlayer || Application::kPlatform == RuntimePlatform::WindowsPlayer;
}

}  // namespace nuvo::RuntimePlatformExtensions
