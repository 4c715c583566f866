#pragma once

#include <memory>

#include "kernel/facade/IGeneralDialogService.h"
#include "kernel/services/ComponentService.h"
#include "presentation/modals/AppModalHandle.h"
#include "presentation/modals/ModalViews.h"

namespace nuvo {

/// Shows "GamePopups/GenericDialog" as a modal.
class GeneralDialogService : public ComponentService, public IGeneralDialogService {
 public:
  ModalPtr Show(GeneralDialogData data, bool isOverriding, bool isCloseOnOutSideTap, bool stacking) override;

 private:
  Routine InitService(IServiceResolver& resolver) override;

  Ref<IModalityManager> modalityManager_;
};

/// The dialog's view, which fills itself from the data. It leaves the back key to others.
class CanvasGeneralDialog : public BaseModalView, public IModalDataReceiver<GeneralDialogData> {
 public:
  Ref<Node> closeBtn;
  /// The first label in each shows the text.
  Ref<Node> titleContainer, messageContainer;
  Ref<Node> imageContainer, buttonsContainer, buttonsLayeout;
  /// A Button with a label on or below it.
  std::shared_ptr<Template> buttonTemplate;

  void SetData(const GeneralDialogData& data) override;
  void OnCloseClick() { CloseModalView(); }

  void SubscribeToBackButtonEvent() override {}
  void UnSubscribeFromBackButtonEvent() override {}

 private:
  void InsertImage(const std::string& path);
  void AddButton(const DialogButtonData& data);
};

}  // namespace nuvo
