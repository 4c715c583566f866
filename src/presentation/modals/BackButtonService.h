#pragma once

#include <vector>

#include "kernel/facade/IBackButtonService.h"
#include "presentation/views/GameView.h"

namespace nuvo {

class IRelayCoreServices;

/// Offers the back key to the publishing SDK first, and then to the listeners.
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
