#pragma once

#include <string>

namespace nuvo {

/// The trail of events that goes with a crash report.
class ICrashTools {
 public:
  virtual ~ICrashTools() = default;
  virtual void AddBreadCrumb(const std::string& crumb) = 0;
  virtual void ClearAllBreadCrumbs() = 0;
};

}  // namespace nuvo
