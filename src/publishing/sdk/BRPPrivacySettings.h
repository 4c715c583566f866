#pragma once

#include <functional>
#include <string_view>

#include "engine/flow/Signal.h"

namespace nuvo {

enum class ConsentType { UA, NPA, PA, NE, UNKNOWN };
enum class ConsentFormType { NONE, ANY, NO_PURCHASE };
enum class AudienceMode { NON_CHILDREN, CHILDREN, MIXED_NON_CHILDREN, MIXED_CHILDREN, MIXED_UNKNOWN };

/// From the native side's word for it, ignoring case; NON_CHILDREN for any other.
AudienceMode ToAudienceMode(std::string_view text);

class BRPPrivacySettings {
 public:
  /// Opens the SDK's own screen.
  void ShowPrivacySettings(std::function<void()> onClosed = {});
  void SetAge(int age);
  ConsentType CustomConsentGetConsent();
  bool ShouldShowAgeGate();
  /// For the receiver of the close message.
  void Closed();

  Signal<ConsentFormType> OnRemoteConsentModeReadyEvent;

 private:
  std::function<void()> onClosed_;
};

}  // namespace nuvo
