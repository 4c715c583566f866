/*
 * Keeps one modal in front, with others pushed aside on a stack or waiting in a queue. Add decides
 * which of these happens, and Open listens once for the modal's completion, which leads through
 * OnCloseComplete to BringUpNext. Modals that end with their scene are also tied to it, so that
 * the scene's closing signal can end them wherever they are.
 */
#include "presentation/modals/ModalityManager.h"

#include <algorithm>

#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "kernel/log/CoreLogger.h"
#include "presentation/scenes/SceneController.h"

namespace nuvo {
namespace {

/// Hidden first, so that it skips its closing stage.
void CloseAtOnce(IModalHandle& handle) {
  handle.MoveToBackground();
  handle.Close();
}

}  // namespace

NUVO_COMPONENT(ModalsCanvas, mask);
NUVO_COMPONENT(ModalityManager);

void ModalsCanvas::OnCreate() {
  if (const Ref<EventTrigger> trigger = mask ? mask->Get<EventTrigger>() : nullptr)
    trigger->On(PointerEventKind::Click).Listen(this, [this] { MaskClickEvent.Dispatch(); });
}

void ModalsCanvas::SetMask(bool shown) {
  if (mask) mask->SetActive(shown);
}

Routine ModalityManager::InitService(IServiceResolver&) {
  const Ref<Canvas> canvas = GetNode().Root()->GetInChildren<Canvas>();
  if (!canvas) co_return CoreLogger::LogError("ModalsService", "cannot find parent canvas in scene");
  modalsParent_ = canvas->GetNode();
  modalsCanvas_ = canvas->Get<ModalsCanvas>();
  if (!modalsCanvas_) co_return;
  modalsCanvas_->MaskClickEvent.Listen(this, [this] {
    // The local copy keeps the handle alive while it closes, since its completion replaces
    // current_.
    if (const ModalPtr front = current_; front && front->MaskType == IModalMaskType::CloseOnOutSideTap) front->Close();
  });
}

ModalPtr ModalityManager::Add(ModalPtr handle, bool isOverriding, bool isStacking) {
  if (const Ref<SceneController> scene = handle->EndsWithScene ? SceneController::Newest() : nullptr) {
    if (scene->IsClosing()) {
      CoreLogger::LogInfo("ModalsService", "{} is not opened: its scene is closing", handle->Name());
      handle->CloseCompleteEvent.Dispatch();
      return handle;
    }
    TieToScene(handle, scene);
  }
  // With no flag set, the modal waits behind the front one. Overriding alone or stacking alone
  // hides the front one, and both together leave it showing beneath the new one.
  if (current_ && !isOverriding && !isStacking) return queueModals_.emplace_back(std::move(handle));
  if (!current_ && modalsCanvas_ && handle->MaskType != IModalMaskType::NonMasked) modalsCanvas_->ShowMask();

  // Stacked before it is moved: one that is closing ends here, leaves the stack again and brings up no other. Its
  // handlers may add a modal of their own, which is then pushed aside too.
  while (const ModalPtr front = std::exchange(current_, nullptr)) {
    sustainedModals_.push_back(front);
    if (!(isOverriding && isStacking)) front->MoveToBackground();
  }
  Open(handle);
  return handle;
}

// Both lists are emptied before the front modal closes, so its completion finds nothing there to
// bring up. The stacked ones are unlistened first, so that destroying them cannot lead back into
// OnCloseComplete.
void ModalityManager::CloseAllModals() {
  const ModalPtr front = current_;
  if (!front) return;
  queueModals_.clear();
  for (const ModalPtr& stacked : std::exchange(sustainedModals_, {})) {
    stacked->CloseCompleteEvent.Unlisten(this);
    stacked->Destroy();
  }
  front->Close();
}

void ModalityManager::TieToScene(const ModalPtr& handle, const Ref<SceneController>& scene) {
  std::erase_if(sceneModals_, [](const SceneModal& tie) { return tie.handle.expired() || !tie.scene; });
  sceneModals_.push_back({handle, scene});
  std::erase(heardScenes_, nullptr);
  // One listener per scene is enough, because CloseModalsOf ends all modals tied to it.
  if (std::ranges::any_of(heardScenes_, [&](const Ref<SceneController>& heard) { return heard.Get() == scene.Get(); }))
    return;
  heardScenes_.push_back(scene);
  scene->SceneClosing.ListenOnce(this, [this, closing = scene.Get()] { CloseModalsOf(*closing); });
}

void ModalityManager::CloseModalsOf(const SceneController& scene) {
  // Strong references keep the handles alive while their close handlers run and the manager's
  // lists let go of them.
  std::vector<ModalPtr> ending;
  std::erase_if(sceneModals_, [&](const SceneModal& tie) {
    if (tie.scene.Get() != &scene) return false;
    if (const ModalPtr handle = tie.handle.lock()) ending.push_back(handle);
    return true;
  });
  // The front one last, so that none of the others comes up in its place.
  for (const ModalPtr& handle : ending) {
    // A queued modal was never opened, so there is no view to close and only its completion is
    // reported.
    if (std::erase(queueModals_, handle) > 0) {
      handle->CloseCompleteEvent.Dispatch();
    } else if (handle != current_) {
      CloseAtOnce(*handle);
    }
  }
  // current_ is read afresh, as handlers run in the loop above may have changed the front modal.
  if (const ModalPtr front = current_; front && std::ranges::count(ending, front) > 0) CloseAtOnce(*front);
}

// current_ is set before the handle opens, so that a completion arriving during Open is recognised
// as the front one's. The listener holds a weak pointer, because a strong one would make the
// handle own itself through its own event.
void ModalityManager::Open(ModalPtr handle) {
  current_ = handle;
  handle->Parent = modalsParent_;
  handle->CloseCompleteEvent.ListenOnce(this, [this, weak = std::weak_ptr(handle)] { OnCloseComplete(weak.lock()); });
  handle->Open();
}

void ModalityManager::OnCloseComplete(const ModalPtr& handle) {
  handle->Destroy();
  // Only the front modal's end brings up another. One that ends while pushed aside just leaves the
  // lists.
  if (handle == current_) return BringUpNext();
  std::erase(sustainedModals_, handle);
  std::erase(queueModals_, handle);
}

// The stack goes before the queue, newest first, while the queue runs oldest first. With A and
// then B pushed aside, C in front and D queued, closing each in turn shows B, A and D, and then
// hides the mask. A returning modal keeps the listener it got in Open, so it is not opened again.
void ModalityManager::BringUpNext() {
  current_ = nullptr;
  if (!sustainedModals_.empty()) {
    current_ = sustainedModals_.back();
    sustainedModals_.pop_back();
    current_->RetunToForeground();
  } else if (!queueModals_.empty()) {
    // Out of the queue first: one that fails to open comes straight back here.
    ModalPtr next = std::move(queueModals_.front());
    queueModals_.pop_front();
    Open(std::move(next));
  } else if (modalsCanvas_) {
    modalsCanvas_->HideMask();
  }
}

}  // namespace nuvo
