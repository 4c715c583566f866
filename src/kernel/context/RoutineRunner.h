#pragma once

#include "engine/scene/Node.h"
#include "kernel/tasks/IRoutineRunner.h"

namespace nuvo {

/// The node that owns a context. Each context has this row.
struct ContextView {
  Ref<Node> node;
};

class RoutineRunnerComponent : public Component {};

/// Runs routines on the node of the context that first asks for it.
class RoutineRunner : public IRoutineRunner, public Injectable {
 public:
  void OnInjected() override { host_ = contextView->node->Add<RoutineRunnerComponent>(); }

  using IRoutineRunner::StartRoutine;
  RoutineHandle StartRoutine(Routine routine) override { return host_->Run(std::move(routine)); }

 private:
  Ref<RoutineRunnerComponent> host_;
  Inject<ContextView> contextView{this};
};

}  // namespace nuvo
