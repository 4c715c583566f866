/*
 * Carries one modal from opening to disposal. `Open` obtains a root node, hands over the data,
 * listens to the view and opens it; the view's completed close comes back through `OnViewClosed`;
 * `Destroy` puts the node back where it came from. A set `view_` marks the handle as open, and the
 * other calls do nothing without it.
 */
#include "presentation/modals/AppModalHandle.h"

#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "kernel/application/GameApplication.h"
#include "kernel/facade/IAssetManager.h"
#include "kernel/pool/ObjectPool.h"
#include "presentation/modals/AppModalView.h"

namespace nuvo {
namespace {

Ref<ObjectPool> Pool() {
  return GameApplication::IsRegistered() ? GameApplication::Instance()->Transform().Get<ObjectPool>() : nullptr;
}

}  // namespace

AppModalHandle::AppModalHandle(std::string templatePath, IModalMaskType maskType)
    : templatePath_(std::move(templatePath)) {
  MaskType = maskType;
}

// A template's name is known only after `Open` has loaded it.
std::string AppModalHandle::Name() const { return given_ ? given_->name : template_ ? template_->Name() : ""; }

void AppModalHandle::Open() {
  if (view_) return;
  // Listeners to the events below may drop the last outside reference to this handle.
  const auto self = shared_from_this();
  bool pooled = false;
  if (const Ref<Node> root = ObtainNode(pooled)) {
    root->SetParent(Parent, Keep::Local);
    view_ = root->Get<AppModalView>();
    if (!view_) {
      if (pooled)
        Log::Error("AppModalHandle: GetViewFromCache {} dous not contain AppModalBase component", root->name);
      else
        Log::Error("AppModalHandle: Open {} does not contain AppModalBase component", root->name);
      root->Destroy();
    }
  }
  if (!view_) return CloseCompleteEvent.Dispatch();

  // The data comes first so that the view has it when it opens. An error there does not stop the
  // opening.
  Guarded("a modal's data", [this] { HandOverData(view_->GetNode()); });
  view_->CloseCompleteEvent.Listen(this, &AppModalHandle::OnViewClosed);
  OpenHandlerEvent.Dispatch();
  // Checked again because a listener to the event above may have called `Destroy`, which empties
  // `view_`.
  if (view_) view_->Open();
}

Ref<Node> AppModalHandle::ObtainNode(bool& pooled) {
  if (given_) {
    originParent_ = given_->Parent();
    return given_;
  }
  template_ = GameApplication::Instance()->GetAssetManager().GetResource<Template>(templatePath_, true);
  if (!template_) {
    Log::Error("AppModalHandle: {} not found", templatePath_);
    return {};
  }
  const Ref<ObjectPool> pool = Pool();
  // Instances come from the pool only for templates it already manages.
  pooled = pool && pool->IsInPool(template_);
  return pooled ? pool->Allocate(template_) : template_->Instantiate();
}

void AppModalHandle::OnViewClosed() {
  // The manager lets go of the handle in the middle of this.
  const auto self = shared_from_this();
  CloseHandlerEvent.Dispatch();
  CloseCompleteEvent.Dispatch();
}

void AppModalHandle::Close() {
  if (view_) view_->Close();
}

void AppModalHandle::MoveToBackground() {
  if (view_) view_->MoveToBackground();
}

void AppModalHandle::RetunToForeground() {
  if (view_) view_->RetunToForeground();
}

void AppModalHandle::Destroy() {
  // Emptying `view_` first turns a second or nested call into a no-op.
  const Ref<AppModalView> view = std::exchange(view_, nullptr);
  if (!view) return;
  view->CloseCompleteEvent.Unlisten(this);
  Node& root = view->GetNode();
  const Ref<ObjectPool> pool = Pool();
  // The order matters: a given node returns to its former parent, a pooled one to its pool, and
  // only what has neither is destroyed.
  if (originParent_) return root.SetParent(originParent_);
  if (pool && pool->IsInstanceAllocated(root)) return pool->Release(root);
  root.Destroy();
}

}  // namespace nuvo
