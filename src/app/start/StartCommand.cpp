/*
 * Ends the start sequence by starting the game's state, creating the main controller from its
 * template and binding the controller's components. The controller is switched on last, when all
 * of its rows exist.
 */
#include "app/start/StartCommand.h"

#include "characters/dressing/GameBoyPlayerDressController.h"
#include "characters/dressing/GamePlayerDressController.h"
#include "data/settings/GameStateModel.h"
#include "engine/flow/Context.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/flow/GameMainController.h"
#include "game/platform/GamePluginManager.h"
#include "kernel/application/GameApplication.h"
#include "kernel/log/CoreLogger.h"
#include "minigames/beauty/paint/GameMakeupController.h"

namespace nuvo {
namespace {

// Inactive nodes are included because the controller is still switched off here and an ordinary
// search would pass over its components. The row holds the existing component and creates no new
// one.
template <class T, class... Interfaces>
void BindComponent(Context& context, Node& controller) {
  context.Bind<T, Interfaces...>().ToValue(controller.GetInChildren<T>(Inactive::Include)).Shared();
}

}  // namespace

void StartCommand::Execute() {
  CoreLogger::LogDebug("StartCommand", "Execute");
  gameStateModel->StartGame();

  const Ref<Node> controller =
      Instantiate("LocalFramework/GameMainController", &GameApplication::Instance()->Transform());
  // Leaves before any component is bound, as the lines below dereference the controller.
  if (!controller) return AbortStartUp("The game's main controller is missing from its content.");
  // The same component also answers for ITouchMask, so users of the mask need not know
  // GameMainController.
  BindComponent<GameMainController, ITouchMask>(*context, *controller);
  BindComponent<GamePluginManager>(*context, *controller);
  BindComponent<GamePlayerDressController>(*context, *controller);
  BindComponent<GameMakeupController>(*context, *controller);
  BindComponent<GameBoyPlayerDressController>(*context, *controller);
  // Its template is inactive, so that its views register only now that they can inject each other.
  controller->SetActive(true);
}

}  // namespace nuvo
