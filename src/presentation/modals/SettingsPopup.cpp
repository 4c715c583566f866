/*
 * The button's click plays a sound and dispatches a request signal; the command puts the settings
 * modal in front.
 */
#include "presentation/modals/SettingsPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(OpenSettingsButtonView, OnClick);

void OpenSettingsButtonView::OnClick() {
  soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, SoundLayer::Main, false);
  openSettingsSignal->Dispatch();
}

void OpenSettingCommand::Execute() {
  CoreLogger::LogDebug("OpenSettingCommand", "Execute");
  // Overriding without stacking: a modal already in front is hidden, and returns when the settings
  // close.
  modalityManager->Add(MakeModal("GamePopups/SettingsModal"), true, false);
}

}  // namespace nuvo
