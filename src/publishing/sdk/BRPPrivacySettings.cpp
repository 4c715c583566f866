/*
 * Carries the game's privacy calls to the SDK's native object and brings its answers back as
 * enumerations. Without that object, requests do nothing or return a default. Messages reach
 * PrivacySettingsDelegate, which passes them to the BRPPrivacySettings service: a close runs the
 * stored callback, a consent form type goes out on the signal.
 */
#include "publishing/sdk/BRPPrivacySettings.h"

#include <boost/algorithm/string/predicate.hpp>

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "publishing/sdk/NativeService.h"

namespace nuvo {
namespace {

/// `words` are in the order of the enumeration.
template <class Enum>
Enum ValueOf(std::string_view text, std::initializer_list<std::string_view> words, Enum otherwise) {
  // A word's position becomes the enumerator's value: "npa" is second in the consent list, so it
  // gives 1, ConsentType::NPA. Reordering an enumeration means reordering its list too.
  for (int value = 0; const std::string_view word : words) {
    if (boost::iequals(word, text)) return Enum(value);
    ++value;
  }
  return otherwise;
}

std::optional<NativeObject> Native() {
  if (!IsIncluded(&BRPIncludedServicesSettings::privacySettings)) return {};
  return SdkService("getPrivacySettings",
                    "BRPPrivacySettings::AndroidImpl: failed to get privacy settings native instance.");
}

struct ConsentMessage {
  // Optional, to tell a missing type from an unknown word: both end as NONE, but only the first
  // logs an error.
  std::optional<std::string> consentFormType;
};
NUVO_RECORD(ConsentMessage, consentFormType)

class PrivacySettingsDelegate : public Component {
 public:
  void OnPrivacySettingsPopUpClosed() { Service<BRPPrivacySettings>().Closed(); }

  void OnRemoteConsentModeReady(const std::string& text) {
    auto& ready = Service<BRPPrivacySettings>().OnRemoteConsentModeReadyEvent;
    const auto form = ReadSdkMessage<ConsentMessage>(text).consentFormType;
    if (!form) Log::Error("BRPPrivacySettings::OnRemoteConsentModeReady failed to serialize message.");
    if (!ready.HasListeners())
      Log::Info("BRPPrivacySettings::OnRemoteConsentModeReadyEvent fired but no one is registered to it.");
    ready.Dispatch(ValueOf(form.value_or(""), {"NONE", "ANY", "NO_PURCHASE"}, ConsentFormType::NONE));
  }
};
NUVO_COMPONENT(PrivacySettingsDelegate, OnPrivacySettingsPopUpClosed, OnRemoteConsentModeReady);

}  // namespace

AudienceMode ToAudienceMode(std::string_view text) {
  return ValueOf(text, {"non-children", "children", "mixed-non-children", "mixed-children", "mixed"},
                 AudienceMode::NON_CHILDREN);
}

void BRPPrivacySettings::ShowPrivacySettings(std::function<void()> onClosed) {
  // Stored before the screen opens, so that the close message finds it; a second call replaces a
  // callback still waiting.
  onClosed_ = std::move(onClosed);
  if (const auto native = Native()) native->Call("showPrivacySettings");
}

void BRPPrivacySettings::SetAge(int age) {
  if (const auto native = Native()) native->Call("setAge", age);
}

ConsentType BRPPrivacySettings::CustomConsentGetConsent() {
  const auto native = Native();
  return ValueOf(native ? native->Call<std::string>("getConsentStr") : "", {"ua", "npa", "pa", "ne"},
                 ConsentType::UNKNOWN);
}

bool BRPPrivacySettings::ShouldShowAgeGate() {
  const auto native = Native();
  return native && native->Call<bool>("shouldShowAgeGate");
}

void BRPPrivacySettings::Closed() {
  // Emptied before it runs, so a repeated close message does nothing and the callback may itself
  // open the screen with a new one.
  if (onClosed_) std::exchange(onClosed_, nullptr)();
}

}  // namespace nuvo
