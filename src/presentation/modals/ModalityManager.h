#pragma once

#include <deque>
#include <vector>

#include "kernel/facade/IModalityManager.h"
#include "kernel/services/ComponentService.h"

namespace nuvo {

/// On the canvas that holds the modals: the mask behind them.
class ModalsCanvas : public Component {
 public:
  /// With an EventTrigger, its clicks raise MaskClickEvent.
  Ref<Node> mask;
  Signal<> MaskClickEvent;

  void ShowMask() { SetMask(true); }
  void HideMask() { SetMask(false); }

  void OnCreate() override;

 private:
  void SetMask(bool shown);
};

/// Puts modals on the first canvas below the application's node. Only a modal that opens when there is no other
/// decides whether the mask shows; it then stays so until the last one has closed.
class ModalityManager : public ComponentService, public IModalityManager {
 public:
  ModalPtr Add(ModalPtr handle, bool isOverriding, bool isStacking) override;
  bool IsModalPresent() const override { return current_ != nullptr; }
  std::string ModalName() const override { return current_ ? current_->Name() : ""; }
  void CloseAllModals() override;

 private:
  Routine InitService(IServiceResolver&) override;
  void Open(ModalPtr handle);
  void OnCloseComplete(const ModalPtr& handle);
  void BringUpNext();

  ModalPtr current_;
  std::deque<ModalPtr> queueModals_;
  /// Those pushed aside, the latest last.
  std::vector<ModalPtr> sustainedModals_;
  Ref<ModalsCanvas> modalsCanvas_;
  Ref<Node> modalsParent_;
};

}  // namespace nuvo
