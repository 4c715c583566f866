#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "kernel/facade/IModalityManager.h"
#include "kernel/services/ComponentService.h"

namespace nuvo {

class SceneController;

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
/// decides whether the mask shows; it then stays so until the last one has closed. The canvas outlives the scenes, so
/// the manager ends a scene's modals itself: those that end with their scene close at once, without their closing
/// stage, when it begins to close, and one added by a scene that is already closing is reported closed unopened.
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
  void TieToScene(const ModalPtr& handle, const Ref<SceneController>& scene);
  void CloseModalsOf(const SceneController& scene);

  struct SceneModal {
    std::weak_ptr<IModalHandle> handle;
    Ref<SceneController> scene;
  };

  ModalPtr current_;
  std::deque<ModalPtr> queueModals_;
  /// Those pushed aside, the latest last.
  std::vector<ModalPtr> sustainedModals_;
  /// Those that end with a scene, each beside its scene, and the scenes whose closing the manager hears.
  std::vector<SceneModal> sceneModals_;
  std::vector<Ref<SceneController>> heardScenes_;
  Ref<ModalsCanvas> modalsCanvas_;
  Ref<Node> modalsParent_;
};

}  // namespace nuvo
