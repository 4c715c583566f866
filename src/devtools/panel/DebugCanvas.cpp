/*
 * Shows and hides the developer views. The canvas hides its panel when it starts. The button tries
 * on registration to create the game's own view, keeps it across scenes, and from then on steps
 * between that view and the panel.
 */
#include "devtools/panel/DebugCanvas.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/TextInput.h"
#include "kernel/log/EngineLogger.h"
#include "util/StringExtensions.h"

namespace nuvo {

NUVO_COMPONENT(DebugCanvas, debugPanel, playerIdInput, ToggleDebugPanel, SelectPlayerId, RefreshData, Connect,
               ChangeLevel, ChangeXp, GiveEnergy, UseEnergy);
NUVO_COMPONENT(DebugButton, debugPanel, ToggleOnClick);

void DebugCanvas::Start() {
  View::Start();
  debugPanel->SetActive(false);
}

void DebugCanvas::ToggleDebugPanel() { debugPanel->SetActive(!debugPanel->IsActiveSelf()); }

void DebugCanvas::SelectPlayerId() {
  playerIdInput->text = std::string(StringExtensions::Trim(playerIdInput->text));
  Log::Info("Debug - set player ID to {}", playerIdInput->text);
}

void DebugButton::OnRegister() {
  const auto gameDebugCanvas = Resources::Load<Template>("Debug/GameDebugCanvas");
  if (!gameDebugCanvas) return;
  gameDebugView_ = gameDebugCanvas->Instantiate();
  gameDebugView_->KeepAcrossScenes();
  logger->Log(Tag(), "Loaded game debug canvas...");
}

void DebugButton::ToggleOnClick() {
  // Both states are read before either is changed, because each new state depends on the old ones:
  // the panel takes over from the game view, which opens only if neither was shown. With no game
  // view the button just flips the panel.
  const bool panelWasShown = debugPanel->IsActiveSelf();
  if (!gameDebugView_) return debugPanel->SetActive(!panelWasShown);
  const bool gameViewWasShown = gameDebugView_->IsActiveSelf();
  debugPanel->SetActive(gameViewWasShown);
  gameDebugView_->SetActive(!gameViewWasShown && !panelWasShown);
}

}  // namespace nuvo
