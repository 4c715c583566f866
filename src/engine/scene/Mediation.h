#pragma once

#include <array>

#include "engine/flow/Context.h"
#include "engine/scene/Node.h"

namespace nuvo {

/// A mediation row: whenever a ViewType joins the context, its node gets a MediatorType component, injected by that
/// context with the view itself on offer.
template <class ViewType, class MediatorType>
void Mediate(Context& context) {
  context.AddMediation(typeid(ViewType), [&context](Injectable& joined) {
    const Ref<ViewType> view = static_cast<ViewType*>(&joined);
    const Ref<MediatorType> mediator = view->GetNode().template Add<MediatorType>();
    if (mediator) context.InjectInto(*mediator, std::array{Instance::Of(view)});
  });
}

}  // namespace nuvo
