#pragma once

#include <functional>
#include <string>
#include <vector>

#include "kernel/facade/IModalityManager.h"

namespace nuvo {

/// A button of the dialog. It runs its action, if it has one, and then closes the dialog.
struct DialogButtonData {
  std::string caption = "Caption";
  std::function<void()> dispatchAction;
};

/// A button that dispatches a signal, which must outlive the dialog.
template <class... Args>
DialogButtonData SignalDialogButtonData(std::string caption, Signal<Args...>& signal,
                                        std::type_identity_t<Args>... args) {
  return {std::move(caption), [&signal, args...] { signal.Dispatch(args...); }};
}

/// What the dialog shows. It leaves out whatever is empty.
struct GeneralDialogData {
  std::string title = "Title";
  std::string message = "Message";
  /// A template to show as the picture.
  std::string imageTemplatePath;
  bool hasCloseButton = true;
  std::vector<DialogButtonData> buttons;
};

/// The standard message box.
class IGeneralDialogService {
 public:
  virtual ~IGeneralDialogService() = default;
  /// The flags are those of IModalityManager::Add. The handle may be null.
  virtual ModalPtr Show(GeneralDialogData data, bool isOverriding, bool isCloseOnOutSideTap, bool stacking) = 0;
};

class NullGeneralDialogService : public NullService, public IGeneralDialogService {
 public:
  ModalPtr Show(GeneralDialogData, bool, bool, bool) override { return nullptr; }
};

}  // namespace nuvo
