#include "engine/core/Service.h"
#include "engine/scene/ComponentRegistry.h"
#include "publishing/sdk/BRPPrivacySettings.h"

namespace nuvo {

/// Opens the SDK's privacy screen. It shows only where the player's consent calls for one; the two page buttons stand
/// in for it elsewhere.
class PrivacySettingsButton : public Component {
 public:
  Ref<Node> m_OriginPrivacyPolicy, m_OriginTermsofUes;

  bool ShouldShowPrivacySettings() const {
    const ConsentType consent = Service<BRPPrivacySettings>().CustomConsentGetConsent();
    return consent == ConsentType::NPA || consent == ConsentType::PA;
  }

  void ChangeBtnState(bool pIsOpenGDPR) {
    GetNode().SetActive(pIsOpenGDPR);
    for (const Ref<Node>& page : {m_OriginPrivacyPolicy, m_OriginTermsofUes})
      if (page) page->SetActive(!pIsOpenGDPR);
  }

  void OnClick() { Service<BRPPrivacySettings>().ShowPrivacySettings(); }

  void OnCreate() override {
    Service<BRPPrivacySettings>().OnRemoteConsentModeReadyEvent.Listen(this, &PrivacySettingsButton::FollowConsent);
    FollowConsent();
  }

  void Start() override { FollowConsent(); }

 private:
  void FollowConsent() { ChangeBtnState(ShouldShowPrivacySettings()); }
};
NUVO_COMPONENT(PrivacySettingsButton, m_OriginPrivacyPolicy, m_OriginTermsofUes, OnClick);

}  // namespace nuvo
