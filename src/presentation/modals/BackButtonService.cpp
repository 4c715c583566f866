#include "presentation/modals/BackButtonService.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/sdk/IRelayCoreServices.h"

namespace nuvo {

NUVO_COMPONENT(BackButtonService);

void BackButtonService::AddListener(IBackButtonListener* listener) {
  std::erase(listeners_, nullptr);
  listeners_.emplace_back(listener);
}

void BackButtonService::RemoveListener(IBackButtonListener* listener) {
  const auto found = std::find(listeners_.begin(), listeners_.end(), listener);
  if (found != listeners_.end()) listeners_.erase(found);
}

void BackButtonService::DefaultBackButtonAction() { Service<Application>().Quit(); }

TaskPtr BackButtonService::GetInitializer(IServiceResolver& resolver) {
  return resolver.GetTaskFactory().FromEnumerableAction(EnumerableAction::NullAction);
}

void BackButtonService::Update() {
  if (!Input::KeyReleased(Key::Escape) || (relayCoreServices && relayCoreServices->OnBackPressed())) return;
  // A listener may add or remove others.
  const std::vector newestFirst(listeners_.rbegin(), listeners_.rend());
  for (IBackButtonListener* listener : newestFirst) {
    const bool listens = listener && std::count(listeners_.begin(), listeners_.end(), listener) > 0;
    if (listens && listener->HandleBackButtonPress()) return;
  }
}

}  // namespace nuvo
