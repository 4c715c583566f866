/*
 * Holds back the sign-in to the games service until an age is stored, and passes scores and
 * achievements on to the social service. ShowAgeGatePopup opens the popup if no age is saved; the
 * popup stores one through SetAgeGateAge, and its closing leads to AuthenticateGcGpgs, which reads
 * the saved age again. The answer passes between them through Preferences alone.
 */
#include "publishing/age/NuvoGcGpgsService.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "kernel/facade/IModalityManager.h"
#include "online/social/GamesServiceCatalogues.h"
#include "online/social/ISocialService.h"
#include "presentation/modals/AppModalHandle.h"
#include "util/LogText.h"

namespace nuvo {
namespace {

constexpr std::string_view kAgeKey = "GameAgeGateAgeKey";
constexpr int kOldestChild = 12;

struct LiveGate {
  Ref<NuvoGcGpgsService> gate;
};

}  // namespace

NuvoGcGpgsService& NuvoGcGpgsService::Instance() {
  Ref<NuvoGcGpgsService>& gate = Service<LiveGate>().gate;
  if (!gate) {
    gate = Node::Create("NuvoGcGpgsService")->Add<NuvoGcGpgsService>();
    gate->GetNode().KeepAcrossScenes();
  }
  return *gate;
}

void NuvoGcGpgsService::ShowAgeGatePopup() {
  if (AgeGateAgeSelected()) return AuthenticateGcGpgs();
  // A further call while the popup is open ends here, so there is no second popup or listener.
  if (std::exchange(processingAgeGate_, true)) return;
  const auto popup = std::make_shared<AppModalHandle>("GameAgeGatePopup", IModalMaskType::NonMasked);
  popup->CloseCompleteEvent.ListenOnce(this, [this] {
    // Runs however the popup was closed; if no age was stored, IsGcGpgsAllowed refuses.
    AuthenticateGcGpgs();
    processingAgeGate_ = false;
  });
  modalityManager->Add(popup, /*isOverriding=*/true, /*isStacking=*/false);
}

bool NuvoGcGpgsService::AgeGateAgeSelected() const { return Service<Preferences>().HasKey(kAgeKey); }

void NuvoGcGpgsService::SetAgeGateAge(int age, bool) { Service<Preferences>().SetInt(kAgeKey, age); }

// An unknown age reads as -1 and is refused like a child's: 12 is refused, 13 allowed.
bool NuvoGcGpgsService::IsGcGpgsAllowed() const { return Service<Preferences>().GetInt(kAgeKey, -1) > kOldestChild; }

bool NuvoGcGpgsService::IsGcGpgsReady() const { return socialService->IsAuthenticated(); }

void NuvoGcGpgsService::AuthenticateGcGpgs() {
  if (!IsGcGpgsAllowed()) return;
  Log::Info("Initialize social service");
  // Drops the listener of an earlier call, so that repeated sign-ins do not log the event twice.
  // Listening comes before Init so that an event raised during Init is heard.
  socialService->onAuthenticateEvent.Unlisten(this);
  socialService->onAuthenticateEvent.Listen(
      this, [](bool signedIn) { Log::Info("onAuthenticateEvent {}", LogText(signedIn)); });
  Log::Info("SocialService.Init");
  socialService->Init();
}

void NuvoGcGpgsService::SetLeaderboardScoreByName(const std::string& name, int score) {
  // The configuration model turns the game's name for a leaderboard into the id that the social
  // service takes.
  SetLeaderboardScoreById(leaderboardConfigModel->GetLeaderboardId(name), score);
}

void NuvoGcGpgsService::SetLeaderboardScoreById(const std::string& id, int score) {
  socialService->SetPlayerScore(id, score);
}

void NuvoGcGpgsService::SetAchievementProgressByName(const std::string& name, int progress) {
  SetAchievementProgressById(achievementsConfigModel->GetAchievementId(name), progress);
}

void NuvoGcGpgsService::SetAchievementProgressById(const std::string& id, int progress) {
  socialService->ReportProgress(id, progress);
}

void NuvoGcGpgsService::ShowLeaderboard() {
  Log::Info("LeaderBoardButton.IsAuthenticated");
  socialService->ShowLeaderboard();
}

void NuvoGcGpgsService::ShowAchievements() {
  Log::Info("AchievementButton.IsAuthenticated");
  socialService->ShowAchievements();
}

}  // namespace nuvo
