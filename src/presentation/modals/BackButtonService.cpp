#include "presentation/modals/BackButtonService.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/scene/ComponentRegistry.h"
#include "presentation/modals/AppModalView.h"
#include "presentation/sdk/IRelayCoreServices.h"

namespace nuvo {

namespace {

/// A listener that is no part of a scene, as in a test, is always shown and on no modal.
const Node* NodeOf(const IBackButtonListener& listener) {
  const auto* component = dynamic_cast<const Component*>(&listener);
  return component ? &component->GetNode() : nullptr;
}

bool IsShown(const IBackButtonListener& listener) {
  const Node* node = NodeOf(listener);
  return !node || node->IsActive();
}

bool IsOnModal(const IBackButtonListener* listener) {
  const Node* node = listener ? NodeOf(*listener) : nullptr;
  return node && node->GetInParents<AppModalView>();
}

}  // namespace

NUVO_COMPONENT(BackButtonService);

void BackButtonService::AddListener(IBackButtonListener* listener) {
  std::erase(listeners_, nullptr);
  // Below the modals' own, when they came first.
  auto place = listeners_.end();
  if (!IsOnModal(listener))
    while (place != listeners_.begin() && IsOnModal(*std::prev(place))) --place;
  listeners_.emplace(place, listener);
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
    if (!listener || std::count(listeners_.begin(), listeners_.end(), listener) == 0) continue;
    // One that is hidden is not what the key is meant for, but neither is what lies under it.
    if (!IsShown(*listener) || listener->HandleBackButtonPress()) return;
  }
}

}  // namespace nuvo
