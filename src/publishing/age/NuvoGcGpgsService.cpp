#include "publishing/age/NuvoGcGpgsService.h"

#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Node.h"
#include "kernel/facade/IModalityManager.h"
#include "presentation/modals/AppModalHandle.h"
#include "util/CollectionExtensions.h"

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
  if (AgeGateAgeSelected()) return;
  if (std::exchange(processingAgeGate_, true)) return;
  const auto popup = std::make_shared<AppModalHandle>("GameAgeGatePopup", IModalMaskType::NonMasked);
  popup->CloseCompleteEvent.ListenOnce(this, [this] { processingAgeGate_ = false; });
  modalityManager->Add(popup, /*isOverriding=*/true, /*isStacking=*/false);
}

bool NuvoGcGpgsService::AgeGateAgeSelected() const { return Service<Preferences>().HasKey(kAgeKey); }

void NuvoGcGpgsService::SetAgeGateAge(int age, bool) { Service<Preferences>().SetInt(kAgeKey, age); }

bool NuvoGcGpgsService::IsGcGpgsAllowed() const { return Service<Preferences>().GetInt(kAgeKey, -1) > kOldestChild; }

}  // namespace nuvo
