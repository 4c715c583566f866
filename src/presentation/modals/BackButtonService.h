#pragma once

#include <vector>

#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class IRelayCoreServices;

/// Offers the back key to the publishing SDK first, and then to the listeners, the newest first, until one takes it,
/// so that one key acts once, on what the child sees on top. A listener on a modal stays newer than those of the
/// scenes, which may come later under a modal that outlives its scene, as a gift does. A listener whose object is
/// hidden, as a popup pushed behind another, takes the key without acting on it.
class BackButtonService : public MainView, public IBackButtonService, public IService {
 public:
  void AddListener(IBackButtonListener* listener) override;
  void RemoveListener(IBackButtonListener* listener) override;
  void DefaultBackButtonAction() override;

  TaskPtr GetInitializer(IServiceResolver& resolver) override;
  void Update() override;

 private:
  std::vector<Ref<IBackButtonListener>> listeners_;

  Inject<IRelayCoreServices> relayCoreServices{this};
};

}  // namespace nuvo
