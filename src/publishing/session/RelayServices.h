#pragma once

#include "presentation/sdk/ICrashTools.h"
#include "presentation/sdk/IRelayCoreServices.h"
#include "publishing/sdk/BRPPrivacySettings.h"

/// The small services that only pass calls on to the SDK, and their null twins.
namespace nuvo {

class RelayCoreServices : public IRelayCoreServices {
 public:
  bool OnBackPressed() override;
};

class RelayCrashTools : public ICrashTools {
 public:
  void AddBreadCrumb(const std::string& crumb) override;
  void ClearAllBreadCrumbs() override;
};

class NullRelayCrashTools : public ICrashTools {
 public:
  void AddBreadCrumb(const std::string& crumb) override;
  void ClearAllBreadCrumbs() override;
};

class IAudience {
 public:
  virtual ~IAudience() = default;
  virtual void SetBirthYear(int birthYear) = 0;
  /// -1 when it is not known.
  virtual int GetAge() = 0;
  virtual AudienceMode GetAudienceMode() = 0;
};

class RelayAudienceProvider : public IAudience {
 public:
  void SetBirthYear(int birthYear) override;
  int GetAge() override;
  AudienceMode GetAudienceMode() override;
};

}  // namespace nuvo
