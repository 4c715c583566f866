/*
 * Turns dialog data into a modal and fills the dialog's areas from it. GeneralDialogService wraps
 * the data in a handle and gives it to the modality manager, which decides when it opens.
 * CanvasGeneralDialog takes such data in SetData, rebuilds its texts, picture and buttons, and
 * closes itself once a tapped button's action has run.
 */
#include "presentation/modals/GeneralDialog.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "kernel/application/GameApplication.h"
#include "kernel/facade/IAssetManager.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/modals/AppModalView.h"

namespace nuvo {
namespace {

void SetCaption(Node& node, const std::string& text) {
  if (const Ref<Label> label = node.GetInChildren<Label>(Inactive::Include)) label->SetText(text);
}

// An empty text hides the whole container, and the label is emptied too, so no earlier text stays
// behind.
void ShowText(Node* container, const std::string& text) {
  if (!container) return;
  container->SetActive(!text.empty());
  SetCaption(*container, text);
}

void Empty(Node& container) {
  for (const Ref<Node>& child : container.Children()) child->DestroyNow();
}

}  // namespace

NUVO_COMPONENT(GeneralDialogService);
NUVO_COMPONENT(CanvasGeneralDialog, closeBtn, titleContainer, messageContainer, imageContainer, buttonsContainer,
               buttonsLayeout, buttonTemplate, OnCloseClick);

Routine GeneralDialogService::InitService(IServiceResolver& resolver) {
  // Show uses this pointer unchecked, so it must not be called before this routine has run.
  modalityManager_ = resolver.Get<IModalityManager>();
  co_return;
}

ModalPtr GeneralDialogService::Show(GeneralDialogData data, bool isOverriding, bool isCloseOnOutSideTap,
                                    bool stacking) {
  const auto handle =
      std::make_shared<AppModalHandleOf<GeneralDialogData>>(std::string("GamePopups/GenericDialog"), std::move(data));
  if (isCloseOnOutSideTap) handle->MaskType = IModalMaskType::CloseOnOutSideTap;
  // The services ask through it, and wait for the answer whichever scene is in front.
  handle->EndsWithScene = false;
  // The handle may come back unopened: with another modal in front and neither flag set, it waits
  // in the manager's queue.
  return modalityManager_->Add(handle, isOverriding, stacking);
}

// Each area is filled on its own, so a missing one is logged and the others still get their
// content.
void CanvasGeneralDialog::SetData(const GeneralDialogData& data) {
  if (!closeBtn || !titleContainer || !messageContainer || !imageContainer || !buttonsContainer || !buttonsLayeout)
    Log::Error("{} lacks some of its areas, which stay unfilled", Name());
  if (closeBtn) closeBtn->SetActive(data.hasCloseButton);
  ShowText(titleContainer, data.title);
  ShowText(messageContainer, data.message);
  if (imageContainer) InsertImage(data.imageTemplatePath);
  if (buttonsContainer && data.buttons.empty()) buttonsContainer->SetActive(false);
  if (!buttonsLayeout) return;
  // Cleared first, so that buttons already in the layout are replaced rather than added to.
  Empty(*buttonsLayeout);
  for (const DialogButtonData& button : data.buttons) AddButton(button);
}

// The area is hidden up front and shown again only after the picture is in place, so an empty path
// or a missing picture leaves no blank frame. SetData has already checked imageContainer.
void CanvasGeneralDialog::InsertImage(const std::string& path) {
  imageContainer->SetActive(false);
  if (path.empty()) return;
  const auto picture = GameApplication::Instance()->GetAssetManager().GetResource<Template>(path);
  if (!picture) return CoreLogger::LogWarning(LoggerModules::Default, "the dialog's picture {} was not found", path);
  Empty(*imageContainer);
  picture->Instantiate(imageContainer);
  imageContainer->SetActive(true);
}

void CanvasGeneralDialog::AddButton(const DialogButtonData& data) {
  if (!buttonTemplate) return Log::Error("{} has no button template", Name());
  Node& button = *buttonTemplate->Instantiate(buttonsLayeout);
  SetCaption(button, data.caption);
  // Get looks on the template's root only, while the label may lie deeper. Without a Button there,
  // the copy keeps its caption but no tap is listened for.
  const Ref<Button> control = button.Get<Button>();
  if (!control) return Log::Error("{} has no Button", button.Path());
  control->clicked.Listen(this, [this, action = data.dispatchAction] {
    // A second tap while the dialog shrinks away must not run an action again.
    if (Get<AppModalView>()->State() == AppModalView::States::Closing) return;
    if (action) Guarded("a dialog's button", action);
    // The action may have closed the dialog itself, so the state is read again. IsOpen holds for
    // every state but Closed, so a tap while the dialog is still opening closes it too.
    if (Get<AppModalView>()->IsOpen()) CloseModalView();
  });
}

}  // namespace nuvo
