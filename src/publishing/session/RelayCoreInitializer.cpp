/*
 * Starts the SDK and turns its reports into the session signal. Each report comes through
 * CallRelayReady(), which sets that report's flag and then checks all three.
 */
#include "publishing/session/RelayCoreInitializer.h"

#include "engine/platform/Application.h"
#include "publishing/sdk/BRPAdverts.h"
#include "publishing/sdk/BRPCore.h"

namespace nuvo {

bool IsStandAlonePlayer() {
  return Application::kPlatform == RuntimePlatform::MacPlayer ||
         Application::kPlatform == RuntimePlatform::WindowsPlayer;
}

Promise<> RelayCoreInitializer::Init() {
  Service<BRPCore>().OnNewBRPSessionEvent.Listen(this, [this] { CallRelayReady(onRelayReady_); });
  Service<BRPOpenAds>().OnShowingOpenAdsHasFinished.Listen(this, [this] { CallRelayReady(onOpenAdsFinished_); });
  if (!IsStandAlonePlayer()) {
    // Set before Setup(), as is the listening above, so that a report made during Setup() already
    // counts. On desktop it stays false and no session is signalled.
    consentProcessDone_ = true;
    Service<BRPCore>().Setup();
  }
  return Promise<>::Resolved();
}

void RelayCoreInitializer::CallRelayReady(bool& reported) {
  reported = true;
  Log::Info("RelayCoreInitializer: session {}, launch advert finished {}, consent {}", onRelayReady_,
            onOpenAdsFinished_, consentProcessDone_);
  if (onRelayReady_ && onOpenAdsFinished_ && consentProcessDone_) relaySessionStartSignal->Dispatch();
}

void SetupRelayCommand::Execute() {
  logger->Log(Tag(), "Execute");
  // Retained first, because Init() returns a promise already resolved and the release may follow
  // at once.
  Retain();
  relayCoreInitializer->Init().Then(this, &SetupRelayCommand::Release);
}

}  // namespace nuvo
