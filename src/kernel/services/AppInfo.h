/*
 * Tells callers the application's identifiers and version through one interface, with one
 * implementation that reads them from the platform layer and another that returns constants.
 */
#pragma once

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/Version.h"

namespace nuvo {

/// Which application this is, as stores and servers know it.
class IAppInfo {
 public:
  virtual ~IAppInfo() = default;
  virtual std::string ApplicationId() const = 0;
  virtual std::string BundleIdentifier() const = 0;
  virtual std::string BundleVersion() const = 0;
};

class AppInfoService : public IAppInfo {
 public:
  std::string ApplicationId() const override { return std::string(Application::kIdentifier); }
  // Goes through ApplicationId, so both identifiers are the same text.
  std::string BundleIdentifier() const override { return ApplicationId(); }
  std::string BundleVersion() const override { return std::string(Version()); }
};

// Needs nothing from the engine, and its answers are never empty; the version is the text "0".
class NullAppInfoService : public IAppInfo {
 public:
  std::string ApplicationId() const override { return "NullAppInfoService"; }
  std::string BundleIdentifier() const override { return "NullBundleIdentifier"; }
  std::string BundleVersion() const override { return "0"; }
};

}  // namespace nuvo
