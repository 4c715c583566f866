/*
 * Starts the SDK and relays its core messages, music pauses, back presses and connectivity answers
 * to the game. Setup does its work once and only warns on later calls: it loads the included
 * services, finds or makes the SDK node, adds the receivers and only then calls the native setup,
 * so the receivers are in place beforehand. CoreDelegate turns its messages into BRPCore events,
 * and BRPSoundMgr merges the pauses of several callers into one event.
 */
#include "publishing/sdk/BRPCore.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/ComponentRegistry.h"
#include "publishing/sdk/BRPRateUs.h"
#include "publishing/sdk/NativeService.h"
#include "util/LogText.h"

namespace nuvo {
namespace {

class CoreDelegate : public Component {
 public:
  void OnNewBRPSession() { Service<BRPCore>().OnNewBRPSessionEvent.Dispatch(); }
  void OnPopupShown() { Service<BRPCore>().OnPopupShownEvent.Dispatch(); }
  void OnPopupClosed() { Service<BRPCore>().OnPopupClosedEvent.Dispatch(); }

  void OnRemoteConfigUpdate(const std::string& text) {
    // Text that does not parse, or parses to something other than an object, goes out as an empty
    // object, so listeners can look up keys without checking the type.
    const Json config = TryParseJson(text).value_or(Json());
    Service<BRPCore>().OnRemoteConfigUpdateEvent.Dispatch(config.is_object() ? config : Json::object());
  }
};
NUVO_COMPONENT(CoreDelegate, OnNewBRPSession, OnRemoteConfigUpdate, OnPopupShown, OnPopupClosed);

// These services send nothing that the game listens to.
class AnalyticsDelegate : public Component {};
// Registration lets Setup add the class by its name in kReceivers, even though it handles nothing.
NUVO_COMPONENT(AnalyticsDelegate);
class OnDemandResourcesDelegate : public Component {};
NUVO_COMPONENT(OnDemandResourcesDelegate);
class EchoAgent : public Component {};
NUVO_COMPONENT(EchoAgent);

/// The receiver of every service that the SDK can have; the game carries those that are registered.
constexpr std::string_view kReceivers[] = {
    "PrivacySettingsDelegate", "InterstitialsDelegate",     "RewardedAdsDelegate",
    "AnalyticsDelegate",       "PromotionDelegate",         "CrossPromotionDelegate",
    "OpenAdsDelegate",         "OnDemandResourcesDelegate", "EchoAgent",
    "BannersDelegate",         "NativeCampaignDelegate",    "SocialDelegate",
    "DeltaDnaAgent",           "RewardedInterDelegate",     "CrossDevicePersistencyDelegate",
    "TrackingDisclaimer",      "AttributionDelegate",
};

}  // namespace

void BRPSoundMgr::PauseGameMusic(bool pause, Caller caller) {
  // Each caller has one entry, so pausing twice under the same caller needs only one resume.
  paused_[caller] = pause;
  for (const auto& [who, paused] : paused_)
    Log::Info("BRPSoundMgr::PauseGameMusic: current music pause dictionary entry :: {}, {}", EnumName(who),
              LogText(paused));
  // A pause goes out each time, a resume only when no entry is still true. If INTERSTITIAL and
  // OPEN_ADS both pause, the first to resume sends nothing and the second sends false.
  if (pause || std::ranges::none_of(paused_, [](const auto& entry) { return entry.second; }))
    Service<BRPCore>().PauseGameMusicEvent.Dispatch(pause);
}

void BRPCore::Setup() {
  if (std::exchange(isSetUp_, true)) return Log::Warning("BRPCore::Setup:: was called already in this lifecycle.");
  Log::Info("BRPCore::Setup");
  LoadIncludedServices();

  // A node that already has this name is reused, so Setup does not make a second one.
  Ref<Node> node = Node::Find(kSdkNodeName);
  if (!node) node = Node::Create(std::string(kSdkNodeName));
  node->KeepAcrossScenes();
  for (const std::string_view receiver : kReceivers) {
    // A name without a registered class is no error: the result is logged and the loop goes on.
    node->Add(receiver) ? Log::Info("BRPCore::Setup: Added {} to {}", receiver, kSdkNodeName)
                        : Log::Info("BRPCore::Setup: Couldn't find {}", receiver);
  }
  node->Add<CoreDelegate>();

  if (const auto communication = SdkCommunication()) communication->Call("setup");
  gameProgressionLevel = Service<Preferences>().GetInt("brpGameProgressionLevel");
  Log::Info("BRPCore::InitDeltaDnaAgent: BRPDeltaDnaAgent not found");
}

bool BRPCore::OnBackPressed() {
  // The notice is asked first and its answer kept, because || would skip it once the SDK had said
  // yes. The press counts as handled if either one took it.
  const bool closedNotice = Service<BRPRateUs>().HandleAndroidBackPressed();
  const auto manager = SdkServiceManager();
  return (manager && manager->Call<bool>("onBackPressed")) || closedNotice;
}

bool BRPCore::IsConnectedToTheInternet() {
  const auto connectivity = SdkService("getConnectivityManager", "");
  // Without the native manager the answer is false, the same as being offline.
  return connectivity && connectivity->Call<bool>("isConnectedToTheInternet");
}

}  // namespace nuvo
