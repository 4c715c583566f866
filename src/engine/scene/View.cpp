/*
 * Fills a view's Inject members from a context and then starts its mediation, once per view.
 */
#include "engine/scene/View.h"

#include "engine/core/Log.h"
#include "engine/flow/Context.h"
#include "engine/scene/Node.h"

namespace nuvo {

void View::JoinContext(Context& context) {
  Join(context);
  // Held as Refs because mediating one view may destroy another.
  for (const Ref<Node>& child : GetNode().Children())
    for (const Ref<View>& view : child->GetAllInChildren<View>(Inactive::Include))
      if (view) view->Join(context);
}

void View::Join(Context& context) {
  if (registered_) return;
  try {
    context.InjectInto(*this);
  } catch (const InjectionError& error) {
    return Log::Error("{}: {}", GetNode().Path(), error.what());
  }
  // Set before mediation, so that a mediator which joins views again finds this one done; a failed
  // injection leaves it false, and a later join can retry.
  registered_ = true;
  context.RunMediation(*this);
}

void View::OnCreate() {
  if (Context* context = registered_ ? nullptr : ContextAbove()) JoinContext(*context);
}

void View::Start() {
  View::OnCreate();
  if (!registered_ && Context::First()) JoinContext(*Context::First());
}

Context* View::ContextAbove() const {
  const Ref<ContextOwner> owner = GetNode().GetInParents<ContextOwner>();
  return owner ? owner->GetContext() : nullptr;
}

}  // namespace nuvo
