/*
 * Drives the developer panel, which shows server, clock and player details and offers buttons to
 * simulate conditions, capture the log and run test suites. Registration fills the fields and
 * finds the log text; each update then renews the clock and the player id, and the log only while
 * its view is open. Captured messages go into a buffer first, which both the view and the mail
 * report read. Suite buttons share one path that builds the suite and shows it on a page of its
 * own.
 */
#include "devtools/panel/DebugPanel.h"

#include "data/settings/ConfigurationService.h"
#include "data/settings/GeneralParameterConfigModel.h"
#include "data/time/ServerTime.h"
#include "devtools/panel/LongText.h"
#include "devtools/qa/TestSuiteView.h"
#include "devtools/qa/suites/EconomySuites.h"
#include "devtools/qa/suites/OnlineSuites.h"
#include "devtools/qa/suites/PublishingTestSuite.h"
#include "engine/flow/Context.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "online/connection/NetworkCheck.h"
#include "online/connection/PlayerInfoService.h"
#include "online/social/ISocialService.h"
#include "online/social/SocialSync.h"
#include "publishing/session/RelayCoreInitializer.h"
#include "util/StringExtensions.h"

namespace nuvo {
namespace {

constexpr std::string_view kSuitePage = "Debug/TestSuites/DebugTestSuite";

}  // namespace

NUVO_COMPONENT(DebugPanel, serverAddress, localTime, playerId, playerIdToSwitch, fakeNoNetworkToggle, detailsView,
               scrollRect, debugViewBackground, ClearLogBttn, SendEmailBttn, AdditionalDebugPanel, OnSkipTime,
               ToggleFakeNoConnection, ToggleAdditionalDebugPanel, ResetAchievements, RestartApp, OnTestLogging,
               ClearLog, ReportLog, TransparencyToggle, OnTestRequests, OnTestEvents, OnTestEnergy, OnTestTeams,
               OnTestPublishing, OnTestSocial, OnTestStore);

void DebugPanel::OnRegister() {
  Refresh();
  playerIdToSwitch->editEnded.Listen(this, &DebugPanel::OnSubmitNewPlayerId);
  // The log view may be closed at this point, so inactive nodes are searched too; Update uses the
  // result once the view opens.
  log_ = detailsView->GetInChildren<LongText>(Inactive::Include);
}

void DebugPanel::Refresh() {
  serverAddress->SetText("Server:" + configurationService->GetServerUrl());
  // Set silently because this only mirrors the state. A change event that led back to
  // ToggleFakeNoConnection would flip the flag again.
  fakeNoNetworkToggle->SetOnSilently(networkCheck->IsFakingNoConnection());
}

void DebugPanel::Update() {
  localTime->SetText(FormatDateTime(serverTime->GetLocalTime(), "%m/%d/%Y %H:%M:%S"));
  playerId->SetText(playerInfoService->PlayerId());
  if (detailsView->IsActiveSelf()) log_->SetText(captured_.Text());
}

// Editing also ends by a stray tap, and a switch replaces the save: nothing but a number may start one, and only once.
void DebugPanel::OnSubmitNewPlayerId(const std::string& text) {
  const std::string id(StringExtensions::Trim(text));
  if (id.empty()) return;
  if (id.find_first_not_of("0123456789") != id.npos) return Log::Warning("{}: \"{}\" is no player id", Tag(), id);
  // Emptied before the switch, so that a second end of editing finds no id and stops at the check
  // above. The id is a copy and outlives the clearing.
  playerIdToSwitch->text.clear();
  socialSync->SwitchUser(id);
}

// Skips add up and only go forward: "Day" twice and "Hour" once put the clock 49 hours ahead. Any
// other unit changes nothing.
void DebugPanel::OnSkipTime(const std::string& unit) {
  if (unit == "Day") serverTime->skipTimeForDebug += std::chrono::days(1);
  if (unit == "Hour") serverTime->skipTimeForDebug += std::chrono::hours(1);
  if (unit == "Minute") serverTime->skipTimeForDebug += std::chrono::minutes(1);
}

void DebugPanel::ToggleFakeNoConnection() {
  networkCheck->SetFakeNoConnection(!networkCheck->IsFakingNoConnection());
  Refresh();
}

void DebugPanel::ToggleAdditionalDebugPanel() {
  // The additional panel is optional, so without one the button does nothing.
  if (AdditionalDebugPanel) AdditionalDebugPanel->SetActive(!AdditionalDebugPanel->IsActiveSelf());
}

void DebugPanel::ResetAchievements() { socialService->ResetAllAchievements(); }
void DebugPanel::RestartApp() { relayRestartAppSignal->Dispatch(); }

void DebugPanel::OnTestLogging() {
  const bool capturing = !detailsView->IsActiveSelf();
  detailsView->SetActive(capturing);
  // The logger lives only while the view is open. The captured text is not cleared here, so
  // reopening the view adds to what was there.
  panelLogger_ = capturing ? std::make_unique<DebugPanelLogger>() : nullptr;
  if (capturing) panelLogger_->OnLogEvent.Listen(this, &DebugPanel::UpdateLogView);
}

// Only the buffer grows here. The label is set in Update, so several messages between two updates
// cost one change of text.
void DebugPanel::UpdateLogView(LogLevel, const std::string& message) {
  captured_.Append(message);
  scrollRect->velocity = {0, 80};
}

void DebugPanel::ReportLog() {
  // The empty fallback covers a missing row and one of another type, so these end in the same
  // warning as a blank address.
  const std::string address = generalParameterConfigModel->GetString("VANTAAdminEmail", "");
  if (address.empty()) return Log::Warning("{}: no mail address is set (the general parameter VANTAAdminEmail)", Tag());
  const std::string url = MailReportUrl(address, captured_.Text());
  Log::Info("DebugPanel: Email sent to {} body: {}", address, captured_.Text());
  Service<Application>().OpenUrl(url);
}

// While the panel is see-through, its log buttons and scroll area take no input, so the game
// behind it can be seen and used.
void DebugPanel::TransparencyToggle() {
  transparency_ = !transparency_;
  ClearLogBttn->interactable = SendEmailBttn->interactable = !transparency_;
  scrollRect->Get<Graphic>()->takesTouches = !transparency_;
  debugViewBackground->SetAlpha(transparency_ ? 0 : 1);
}

// Only the making of the suite depends on its type, and it goes through the injector so that the
// suite's own dependencies are filled. The rest is shared in LoadModal.
template <class Suite>
void DebugPanel::LoadModalWithTestSuite(std::string_view templatePath) {
  LoadModal(injector->Make<Suite>(), templatePath);
}

void DebugPanel::LoadModal(std::shared_ptr<TestSuite> suite, std::string_view templatePath) {
  // The page goes under the panel's own parent, beside the panel and not inside it. If it cannot
  // be created, no suite is shown.
  const Ref<Node> page = Instantiate(templatePath, GetNode().Parent());
  if (!page) return;
  const Ref<TestSuiteView> view = page->Get<TestSuiteView>();
  // The view needs its suite before it can build the test case views, so this call comes first.
  view->SetData(suite);
  view->LoadTestCaseViews();
}

void DebugPanel::OnTestRequests() { LoadModalWithTestSuite<RequestsTestSuite>(kSuitePage); }
void DebugPanel::OnTestEvents() { LoadModalWithTestSuite<EventsTestSuite>(kSuitePage); }
void DebugPanel::OnTestEnergy() { LoadModalWithTestSuite<EnergyTestSuite>(kSuitePage); }
void DebugPanel::OnTestTeams() { LoadModalWithTestSuite<TeamsTestSuite>(kSuitePage); }
void DebugPanel::OnTestPublishing() { LoadModalWithTestSuite<PublishingTestSuite>(kSuitePage); }
void DebugPanel::OnTestSocial() { LoadModalWithTestSuite<SocialTestSuite>(kSuitePage); }
void DebugPanel::OnTestStore() { LoadModalWithTestSuite<StoreTestSuite>(kSuitePage); }

}  // namespace nuvo
