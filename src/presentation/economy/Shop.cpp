/*
 * A click on the button plays a sound and dispatches the open signal; the command puts the shop
 * modal on the modality manager.
 */
#include "presentation/economy/Shop.h"

#include "engine/core/TypeName.h"
#include "engine/scene/ComponentRegistry.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/sound/SoundManager.h"

namespace nuvo {

NUVO_COMPONENT(StorePanelView);
NUVO_COMPONENT(ExampleShopButtonView, OnClick);

void ExampleShopButtonView::OnClick() {
  soundManager->PlaySound(SoundMapping::Map().GeneralButtonClick, SoundLayer::Main, false);
  openShopSignal->Dispatch();
}

// Derived commands change only `ModalPath`; the log still names the actual class.
void OpenShopCommand::Execute() {
  CoreLogger::LogDebug(TypeName(typeid(*this)), "Execute");
  modalityManager->Add(MakeModal(ModalPath()), true, false);
}

}  // namespace nuvo
