/*
 * Counts the launch, optionally shows a developer canvas, installs the back button service and
 * then connects to the server. The last part is asynchronous: Execute returns early, and Finish
 * reports the kernel ready and lets the start sequence go on.
 */
#include "app/start/InitCommand.h"

#include <algorithm>
#include <limits>

#include "engine/flow/Context.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "kernel/config/Configuration.h"
#include "kernel/config/VantaSettingsData.h"
#include "kernel/context/ContextRoot.h"
#include "kernel/context/LifecycleSignals.h"
#include "online/social/ISocialNetworkService.h"
#include "online/sync/ModelSyncService.h"
#include "presentation/modals/BackButtonService.h"
#include "publishing/notifications/NotificationService.h"

namespace nuvo {
namespace {

void CountLaunch() {
  Preferences& preferences = Service<Preferences>();
  // Capping before adding avoids signed overflow: a stored 2147483647 becomes 2147483646, and
  // adding 1 gives 2147483647 again, so the count stays at its maximum.
  const int before = std::min(preferences.GetInt("TimesLaunched"), std::numeric_limits<int>::max() - 1);
  preferences.SetInt("TimesLaunched", before + 1);
}

bool WantsDeveloperCanvas() {
  // The debug setting counts only in a development build. Other builds can still get the canvas
  // through the address comparison below.
  if (Service<Application>().isDevelopmentBuild && VantaSettingsData::Instance().isDebugEnabled) return true;
  // Two addresses that are both absent are no match, or every player without a server would get the canvas.
  const DataElement& connection = GetConfiguration("connection");
  const std::string server = connection["server"].ToString();
  return !server.empty() && server == connection["serverDev"].ToString();
}

void ShowDeveloperCanvas() {
  const auto canvas = Resources::Load<Template>("Debug/DebugCanvas");
  if (!canvas) return Log::Warning("There is no template Debug/DebugCanvas; the game starts without it");
  // Without this the canvas would go away with the scene it was created in.
  canvas->Instantiate()->KeepAcrossScenes();
}

void InstallBackButtonService(Context& context) {
  // The service is a component on the game root's node, so the context root and its game root must
  // exist by now. One object then answers for both the interface and the class.
  const Ref<BackButtonService> service = ContextRoot::Find()->GetGameRoot()->GetNode().Add<BackButtonService>();
  context.Bind<IBackButtonService, BackButtonService>().ToValue(service).Shared();
}

}  // namespace

void InitCommand::Execute() {
  logger->Log(Tag(), "Execute");
  CountLaunch();
  if (WantsDeveloperCanvas()) ShowDeveloperCanvas();
  InstallBackButtonService(*context);
  notificationService->Initialize();
  // Must come before the chain starts, since a connection that completes at once would otherwise
  // reach Release first.
  Retain();
  modelSync->TryConnectToServer().Then(this, [this] { socialNetworkService->Init(); }).Then(this, &InitCommand::Finish);
}

void InitCommand::Finish() {
  Log::Info("InitCommand: VANTA Initialisation is done");
  // Dispatched before Release, so InitDoneCommand is set off before the sequence moves on to
  // StartCommand.
  initDoneSignal->Dispatch();
  Release();
}

}  // namespace nuvo
